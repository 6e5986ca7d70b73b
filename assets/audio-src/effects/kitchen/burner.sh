# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# The gas burner once it is lit: a soft, steady hiss with a low rumble under it, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/hiss.wav" synth 2.2 pinknoise highpass 1800 lowpass 6000 vol 0.3
sox -n -r 44100 -c 1 "$work/rumble.wav" synth 2.2 brownnoise band 220 160 tremolo 5 12 vol 0.6
sox -m "$work/hiss.wav" "$work/rumble.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
