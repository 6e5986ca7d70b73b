# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The bus bumping into a car on the road trip: a soft cartoon "bonk" and a little wobbly boing,
# friendly rather than scary, about 0.6 s.
# A sine dropping fast from 220 to 90 Hz with a pinch of brown noise is the bonk; a sine sliding
# down from 420 Hz with a quick wobble in its loudness, fading, is the boing.
sox -n -r 44100 -c 1 "$work/bonk.wav" synth 0.16 sine 220:90 fade q 0.002 0.16 0.12 vol 0.9
sox -n -r 44100 -c 1 "$work/thud.wav" synth 0.12 brownnoise lowpass 600 fade q 0.002 0.12 0.1 vol 0.5
sox -n -r 44100 -c 1 "$work/boing.wav" synth 0.5 sine 420:260 tremolo 11 45 fade q 0.01 0.5 0.4 vol 0.45
sox "$work/boing.wav" "$work/boing_late.wav" pad 0.08 0
sox -m "$work/bonk.wav" "$work/thud.wav" "$work/hit.wav"
sox -m "$work/hit.wav" "$work/boing_late.wav" "$out"
