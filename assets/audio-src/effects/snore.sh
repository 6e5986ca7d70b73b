# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A small child's snore, soft enough to be funny and not scary: a low rumbling breath in, a
# quiet whistling breath out, then a pause; 2.4 s, made to loop with the sleeping animation.

# Breath in: pink noise through a low band, rumbling at 28 Hz, swelling and dying away.
sox -n -r 44100 -c 1 "$work/in.wav" synth 1.0 pinknoise synth 1.0 sine amod 28 60 \
    bandpass 180 120 fade q 0.35 1.0 0.35 vol 1.6
# Breath out: a gentle whistle sliding down, with a little air under it.
sox -n -r 44100 -c 1 "$work/whistle.wav" synth 0.7 sine 900-600 fade q 0.15 0.7 0.3 vol 0.18
sox -n -r 44100 -c 1 "$work/air.wav" synth 0.7 pinknoise bandpass 1200 800 fade q 0.2 0.7 0.3 vol 0.3
sox -m "$work/whistle.wav" "$work/air.wav" "$work/out.wav"

sox "$work/in.wav" "$work/out.wav" "$work/breath.wav" pad 0 0.1
# The loop is 2.4 s: pad the rest with silence at the end (the renderer only trims silence
# outside the sound, so the pause is kept by a quiet hum it cannot cut).
sox -n -r 44100 -c 1 "$work/hush.wav" synth 0.7 brownnoise vol 0.004
sox "$work/breath.wav" "$work/hush.wav" "$out"
