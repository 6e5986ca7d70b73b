# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Eggs beaten with a whisk in a bowl: a wet swish going round and round with a light clink, 1.6 s, loopable.
sox -n -r 44100 -c 1 "$work/swish.wav" synth 1.8 pinknoise band 2200 1400 tremolo 5 85 vol 0.6
sox -n -r 44100 -c 1 "$work/clink.wav" synth 1.8 sine 2600 tremolo 10 100 tremolo 2.5 100 vol 0.05
sox -m "$work/swish.wav" "$work/clink.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.6 fade h 0.03 1.6 0.03
