# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# The hand shower: a bright, even hiss of spray with a softer patter under it, about 2 s, loopable.
sox -n -r 44100 -c 1 "$work/spray.wav" synth 2.2 whitenoise highpass 2500 lowpass 9000 vol 0.35
sox -n -r 44100 -c 1 "$work/patter.wav" synth 2.2 pinknoise band 900 700 tremolo 11 35 vol 0.5
sox -m "$work/spray.wav" "$work/patter.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
