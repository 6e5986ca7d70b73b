# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A happy gargle: a low bubbling burble that flutters fast, with a wobbling hum, 1.5 s, loopable.
sox -n -r 44100 -c 1 "$work/bubble.wav" synth 1.7 brownnoise band 420 260 tremolo 17 90 vol 0.9
sox -n -r 44100 -c 1 "$work/hum.wav" synth 1.7 sine 190 tremolo 17 70 vol 0.12
sox -m "$work/bubble.wav" "$work/hum.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.5 fade h 0.03 1.5 0.03
