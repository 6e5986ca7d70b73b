# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The chip cutter pressed: a clunk of the bar and the crunch of potatoes through the grid.
sox -n -r 44100 -c 1 "$work/clunk.wav" synth 0.12 brownnoise lowpass 600 fade q 0.002 0.12 0.1 vol 0.9
sox -n -r 44100 -c 1 "$work/crunch.wav" synth 0.45 whitenoise band 2600 1800 tremolo 26 90 fade q 0.01 0.45 0.3 vol 0.6
sox "$work/clunk.wav" "$work/crunch.wav" "$out"
