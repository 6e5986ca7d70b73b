# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Pieces of fruit tipped into the blender: soft, juicy plops, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/plop.wav" synth 2.2 brownnoise band 500 300 tremolo 6 95 vol 0.8
sox -n -r 44100 -c 1 "$work/wet.wav" synth 2.2 pinknoise band 2000 900 tremolo 6 80 vol 0.2
sox -m "$work/plop.wav" "$work/wet.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
