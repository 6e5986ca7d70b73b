# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Milk poured from a bottle: a light, quick glugging over a smooth stream, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/glug.wav" synth 2.2 brownnoise band 700 350 tremolo 9 70 vol 0.7
sox -n -r 44100 -c 1 "$work/stream.wav" synth 2.2 pinknoise band 2400 1200 tremolo 2 25 vol 0.35
sox -m "$work/glug.wav" "$work/stream.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
