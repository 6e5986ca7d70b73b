# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Little footsteps on the pavement: soft taps, two steps a beat as the walk cycle takes them,
# 0.8 s (one walk cycle of two steps) made to loop.
sox -n -r 44100 -c 1 "$work/step.wav" synth 0.09 brownnoise lowpass 900 fade q 0.003 0.09 0.08 vol 0.9
sox -n -r 44100 -c 1 "$work/step2.wav" synth 0.09 brownnoise lowpass 750 fade q 0.003 0.09 0.08 vol 0.8
sox "$work/step.wav" "$work/a.wav" pad 0 0.31
sox "$work/step2.wav" "$work/b.wav" pad 0 0.31
# A faint floor of air keeps the loop's length through the renderer's silence trim.
sox "$work/a.wav" "$work/b.wav" "$work/steps.wav"
sox -n -r 44100 -c 1 "$work/floor.wav" synth 0.8 brownnoise vol 0.004
sox -m "$work/steps.wav" "$work/floor.wav" "$out" trim 0 0.8
