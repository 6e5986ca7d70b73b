# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Sauce squeezed out of a bottle: a thick, squelchy flow, 1.6 s, loopable.
sox -n -r 44100 -c 1 "$work/flow.wav" synth 1.8 pinknoise band 800 450 tremolo 4 60 vol 0.8
sox -n -r 44100 -c 1 "$work/squelch.wav" synth 1.8 brownnoise band 300 200 tremolo 6 80 vol 0.5
sox -m "$work/flow.wav" "$work/squelch.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.6 fade h 0.03 1.6 0.03
