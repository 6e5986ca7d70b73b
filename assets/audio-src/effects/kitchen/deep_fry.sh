# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Chips in hot oil: a busy bubbling with a hiss over it, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/bubbles.wav" synth 2.2 brownnoise band 900 700 tremolo 14 80 vol 0.8
sox -n -r 44100 -c 1 "$work/hiss.wav" synth 2.2 whitenoise highpass 4200 tremolo 19 40 vol 0.3
sox -m "$work/bubbles.wav" "$work/hiss.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
