# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# An egg cracked on the rim: two sharp snaps of the shell, then the soft splat of the egg.
sox -n -r 44100 -c 1 "$work/snap1.wav" synth 0.035 whitenoise highpass 1500 fade q 0.001 0.035 0.03 vol 0.9
sox -n -r 44100 -c 1 "$work/snap2.wav" synth 0.03 whitenoise highpass 2200 fade q 0.001 0.03 0.025 vol 0.7
sox -n -r 44100 -c 1 "$work/splat.wav" synth 0.22 brownnoise lowpass 700 fade q 0.01 0.22 0.18 vol 0.8
sox "$work/snap1.wav" "$work/a.wav" pad 0 0.05
sox "$work/snap2.wav" "$work/b.wav" pad 0 0.12
sox "$work/a.wav" "$work/b.wav" "$work/splat.wav" "$out"
