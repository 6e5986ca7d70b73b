# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A cloth rubbed over a face: a soft to-and-fro swish, 1.2 s, loopable.
sox -n -r 44100 -c 1 "$work/rub.wav" synth 1.4 pinknoise band 1300 900 tremolo 3.3 75 vol 0.7
sox "$work/rub.wav" "$out" trim 0.1 1.2 fade h 0.03 1.2 0.03
