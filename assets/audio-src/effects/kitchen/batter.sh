# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Thick batter sliding out of a bowl onto a board: slow, soft gloops, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/gloop.wav" synth 2.2 brownnoise band 300 180 tremolo 3 90 vol 0.9
sox -n -r 44100 -c 1 "$work/wet.wav" synth 2.2 pinknoise band 1200 500 tremolo 5 70 vol 0.25
sox -m "$work/gloop.wav" "$work/wet.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
