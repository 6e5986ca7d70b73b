# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Chocolate sauce squeezed out of a bottle: a thick, slow, velvety flow, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/flow.wav" synth 2.2 pinknoise band 600 350 tremolo 3 55 vol 0.8
sox -n -r 44100 -c 1 "$work/drip.wav" synth 2.2 brownnoise band 240 150 tremolo 5 85 vol 0.5
sox -m "$work/flow.wav" "$work/drip.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
