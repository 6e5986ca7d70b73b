# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Little bare-foot steps on bathroom tiles, looped while a child walks: four soft pats in 1.6 s,
# two steps of the walk cycle each. Each pat is a burst of pink noise through a low band with a
# quick decay; left and right differ a little in pitch so the loop does not sound mechanical.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

# pat NAME START LOW HIGH: one step.
pat() {
    sox -n -r 44100 -c 1 "$work/$1.wav" synth 0.07 pinknoise sinc "$3-$4" fade q 0.003 0.07 0.06 \
        vol 0.9 pad "$2"
}
pat p1 0.00 180 1400
pat p2 0.40 220 1600
pat p3 0.80 180 1400
pat p4 1.20 220 1600

# A faint room hush under the whole cycle: it keeps the renderer's silence trim from cutting the
# gap after the last step, so the loop keeps its even beat.
sox -n -r 44100 -c 1 "$work/hush.wav" synth 1.6 brownnoise lowpass 800 vol 0.02
sox -m "$work/p1.wav" "$work/p2.wav" "$work/p3.wav" "$work/p4.wav" "$work/hush.wav" "$work/mix.wav"
# A touch of tiled room, cut to the cycle.
sox "$work/mix.wav" "$out" reverb 20 50 30 100 0 -8 trim 0 1.6
