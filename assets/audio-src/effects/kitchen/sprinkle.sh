# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Chopped onion, tomato or mint tipped out of a bowl: a soft patter of little pieces, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/patter.wav" synth 2.2 pinknoise band 2400 1500 tremolo 13 90 tremolo 3 40 vol 0.7
sox "$work/patter.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
