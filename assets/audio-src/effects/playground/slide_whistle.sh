# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Down the slide: a slide whistle swooping from high to low with a little warble, over the swish
# of the chute, about 1.6 s.
sox -n -r 44100 -c 1 "$work/whistle.wav" synth 1.5 sine 1500-420 tremolo 6 25 fade q 0.03 1.5 0.35 vol 0.55
sox -n -r 44100 -c 1 "$work/swish.wav" synth 1.6 pinknoise band 1800 1200 fade q 0.1 1.6 0.6 vol 0.25
sox -m "$work/whistle.wav" "$work/swish.wav" "$out"
