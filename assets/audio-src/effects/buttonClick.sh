# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Tap and pick-up click: a soft bubbly "plink", about 0.1 s.
# A sine that bends up an octave (the bubble), a quiet partial two octaves up for a little shine,
# a 2 ms attack and a rounded decay so it never bites, and the top rolled off to keep it soft.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

sox -n -r 44100 -c 1 "$work/body.wav" synth 0.10 sine 560:1120 fade h 0.002 0.10 0.085
sox -n -r 44100 -c 1 "$work/shine.wav" synth 0.06 sine 2240 fade h 0.002 0.06 0.055 vol 0.2
sox -m "$work/body.wav" "$work/shine.wav" "$out" lowpass 5000
