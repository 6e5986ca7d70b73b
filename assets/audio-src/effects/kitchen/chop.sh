# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A knife chopping on a board: three quick, woody taps.
sox -n -r 44100 -c 1 "$work/thud.wav" synth 0.06 brownnoise lowpass 1400 fade q 0.001 0.06 0.05 vol 0.9
sox -n -r 44100 -c 1 "$work/tick.wav" synth 0.012 sine 2200 fade q 0.001 0.012 0.01 vol 0.35
sox -m "$work/thud.wav" "$work/tick.wav" "$work/one.wav"
sox "$work/one.wav" "$work/gap.wav" pad 0 0.13
sox "$work/gap.wav" "$work/gap.wav" "$work/one.wav" "$out"
