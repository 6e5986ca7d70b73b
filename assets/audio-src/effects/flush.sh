# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Toilet flush, about 2.2 s: a soft rush of water that swells and drains away, with a few round
# gurgles rising through it. Brown noise, band-passed so it stays watery rather than hissy, and
# the gurgles are short sine bubbles that bend up.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

sox -n -r 44100 -c 1 "$work/rush.wav" synth 2.2 brownnoise sinc 150-2200 \
    fade q 0.25 2.2 1.3 tremolo 7 25 vol 0.9

# bubble NAME START FROM TO: a round gurgle bending from FROM to TO Hz.
bubble() {
    sox -n -r 44100 -c 1 "$work/$1.wav" synth 0.09 sine "$3:$4" fade h 0.005 0.09 0.06 vol 0.35 pad "$2"
}
bubble b1 0.35 300 520
bubble b2 0.62 260 480
bubble b3 0.90 340 600
bubble b4 1.18 280 500
bubble b5 1.50 320 560

sox -m "$work/rush.wav" "$work/b1.wav" "$work/b2.wav" "$work/b3.wav" "$work/b4.wav" "$work/b5.wav" \
    "$work/mix.wav"
sox "$work/mix.wav" "$out" reverb 30 50 60 100 0 -6 lowpass 3500
