# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Flour sliding out of a bowl: a soft, dry, powdery hiss, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/dust.wav" synth 2.2 pinknoise band 3200 2400 tremolo 4 35 vol 0.6
sox -n -r 44100 -c 1 "$work/slide.wav" synth 2.2 brownnoise band 700 400 tremolo 3 30 vol 0.35
sox -m "$work/dust.wav" "$work/slide.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
