# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Little footsteps on the lawn: soft swishy pats, two steps per 0.8 s walk cycle, made to loop.
sox -n -r 44100 -c 1 "$work/step.wav" synth 0.12 pinknoise band 1400 1200 fade q 0.004 0.12 0.1 vol 0.8
sox -n -r 44100 -c 1 "$work/pat.wav" synth 0.06 brownnoise lowpass 700 fade q 0.002 0.06 0.05 vol 0.6
sox -m "$work/step.wav" "$work/pat.wav" "$work/one.wav"
sox "$work/one.wav" "$work/a.wav" pad 0 0.28
sox "$work/one.wav" "$work/b.wav" vol 0.85 pad 0 0.28
sox "$work/a.wav" "$work/b.wav" "$work/steps.wav"
sox -n -r 44100 -c 1 "$work/floor.wav" synth 0.8 brownnoise vol 0.004
sox -m "$work/steps.wav" "$work/floor.wav" "$out" trim 0 0.8
