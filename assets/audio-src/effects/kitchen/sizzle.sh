# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Something frying in a pan: a bright sizzle that crackles unevenly, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/fizz.wav" synth 2.2 whitenoise band 5200 2600 tremolo 17 45 vol 0.5
sox -n -r 44100 -c 1 "$work/pops.wav" synth 2.2 whitenoise highpass 2500 tremolo 31 95 tremolo 7 60 vol 0.45
sox -m "$work/fizz.wav" "$work/pops.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
