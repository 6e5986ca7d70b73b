# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A knife cutting dough into strips on a board: steady, soft chops, four a second, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/thud.wav" synth 0.07 brownnoise lowpass 1200 fade q 0.001 0.07 0.06 vol 0.9
sox -n -r 44100 -c 1 "$work/tick.wav" synth 0.012 sine 1900 fade q 0.001 0.012 0.01 vol 0.3
sox -m "$work/thud.wav" "$work/tick.wav" "$work/one.wav"
sox "$work/one.wav" "$work/beat.wav" pad 0 0.18
sox "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$work/beat.wav" "$out"
