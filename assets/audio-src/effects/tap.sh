# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Water running from the basin tap into the bowl: a soft, steady rush with a gentle wobble, about
# 2 s, even from end to end so it loops without a seam.
sox -n -r 44100 -c 1 "$work/rush.wav" synth 2.2 pinknoise band 1400 1200 tremolo 6 18 vol 0.5
sox -n -r 44100 -c 1 "$work/trickle.wav" synth 2.2 brownnoise band 500 300 tremolo 3.5 30 vol 0.6
sox -m "$work/rush.wav" "$work/trickle.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
