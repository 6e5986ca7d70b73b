# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A wooden rolling pin pressing dough on a board: a low, soft rumble that swells with each push, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/rumble.wav" synth 2.2 brownnoise lowpass 500 tremolo 1 70 vol 0.9
sox -n -r 44100 -c 1 "$work/grain.wav" synth 2.2 pinknoise band 1500 700 tremolo 1 80 vol 0.2
sox -m "$work/rumble.wav" "$work/grain.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
