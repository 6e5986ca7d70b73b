# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Brushing teeth: quick scrubby strokes back and forth, about five a second, 1.6 s, loopable.
sox -n -r 44100 -c 1 "$work/scrub.wav" synth 1.8 whitenoise band 3200 1800 tremolo 5 95 vol 0.55
sox -n -r 44100 -c 1 "$work/body.wav" synth 1.8 pinknoise band 900 500 tremolo 5 80 vol 0.3
sox -m "$work/scrub.wav" "$work/body.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.6 fade h 0.02 1.6 0.02
