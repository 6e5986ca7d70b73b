# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A soft whoosh of air as the child flies up off the trampoline, about 0.7 s.
sox -n -r 44100 -c 1 "$work/air.wav" synth 0.75 pinknoise highpass 500 lowpass 2600 fade q 0.25 0.75 0.45 vol 0.6
sox -n -r 44100 -c 1 "$work/hiss.wav" synth 0.75 whitenoise highpass 3000 lowpass 6000 fade q 0.35 0.75 0.35 vol 0.12
sox -m "$work/air.wav" "$work/hiss.wav" "$out"
