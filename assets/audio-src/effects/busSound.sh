# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# The school bus rolling in to its stop: a friendly engine hum that winds down as it slows, about
# 2.2 s (the menu stops it when the bus arrives after 2 s).
# A sawtooth gliding down from 95 to 55 Hz with a quick flutter is the motor; brown noise under it
# is the road. Everything above 700 Hz is rolled off so it rumbles rather than buzzes.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

sox -n -r 44100 -c 1 "$work/motor.wav" synth 2.2 sawtooth 95:55 vol 0.6 tremolo 13 55 lowpass 700
sox -n -r 44100 -c 1 "$work/road.wav" synth 2.2 brownnoise lowpass 260 vol 0.35
sox -m "$work/motor.wav" "$work/road.wav" "$out" fade h 0.12 2.2 0.45
