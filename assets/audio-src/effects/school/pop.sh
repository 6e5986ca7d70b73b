# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A small bubbly pop for things appearing: a sine that bends up, about 0.12 s.
sox -n -r 44100 -c 1 "$out" synth 0.12 sine 300-900 fade q 0.003 0.12 0.08 vol 0.8
