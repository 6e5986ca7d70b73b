# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The bed sheet pulled off in one swoosh: a band of noise sweeping up and fading, about 0.7 s.
sox -n -r 44100 -c 1 "$work/noise.wav" synth 0.75 pinknoise
sox "$work/noise.wav" "$work/swish.wav" sinc 300-2600 fade q 0.08 0.75 0.45 \
    bend 0,600,0.6 vol 1.2
sox "$work/swish.wav" "$out" highpass 200
