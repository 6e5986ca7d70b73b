# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The blender running: a motor's whir with the jar's contents churning round, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/motor.wav" synth 2.2 sawtooth 180 sawtooth 182 lowpass 1400 vol 0.25
sox -n -r 44100 -c 1 "$work/churn.wav" synth 2.2 pinknoise band 900 600 tremolo 6 60 vol 0.6
sox -m "$work/motor.wav" "$work/churn.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
