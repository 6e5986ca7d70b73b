# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Oil or milk glugging out of a bottle: a soft, wobbling gurgle, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/glug.wav" synth 2.2 brownnoise band 520 300 tremolo 7 65 vol 0.8
sox -n -r 44100 -c 1 "$work/stream.wav" synth 2.2 pinknoise band 1700 900 tremolo 3 30 vol 0.3
sox -m "$work/glug.wav" "$work/stream.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
