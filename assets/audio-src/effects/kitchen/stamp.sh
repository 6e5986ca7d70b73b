# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The dough cutter pressed through the dough onto the board: a soft squash and a woody thud, then a ring of steel.
sox -n -r 44100 -c 1 "$work/squash.wav" synth 0.12 pinknoise band 900 500 fade q 0.01 0.12 0.08 vol 0.6
sox -n -r 44100 -c 1 "$work/thud.wav" synth 0.12 brownnoise lowpass 900 fade q 0.002 0.12 0.1 vol 0.9
sox -n -r 44100 -c 1 "$work/ring.wav" synth 0.4 sine 1760 sine 2637 fade q 0.002 0.4 0.38 vol 0.12
sox -m "$work/squash.wav" "$work/thud.wav" "$work/ring.wav" "$out"
