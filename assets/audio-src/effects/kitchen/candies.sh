# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Little round candies tumbling out of a bowl: a bright clatter of tiny clicks, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/clicks.wav" synth 2.2 whitenoise band 4200 2000 tremolo 23 100 tremolo 7 70 vol 0.55
sox -n -r 44100 -c 1 "$work/tings.wav" synth 2.2 sine 3100 tremolo 17 100 tremolo 5 100 vol 0.06
sox -m "$work/clicks.wav" "$work/tings.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
