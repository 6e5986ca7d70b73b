# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Soft slipper steps on a bedroom floor, two a loop, 0.8 s: plays on the loop channel while the
# child walks. A faint room tone under the steps keeps the renderer's silence trim from cutting
# the gap after the second step, so the loop keeps an even left-right rhythm.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

# step NAME START LEVEL: a padded thud, a puff of low noise over a short falling tone.
step() {
    local name=$1 start=$2 level=$3
    sox -n -r 44100 -c 1 "$work/$name-n.wav" synth 0.10 brownnoise fade h 0.003 0.10 0.08 lowpass 700 vol "$level"
    sox -n -r 44100 -c 1 "$work/$name-t.wav" synth 0.08 sine 120:70 fade h 0.002 0.08 0.07 vol "$level"
    sox -m "$work/$name-n.wav" -v 0.6 "$work/$name-t.wav" "$work/$name.wav" pad "$start"
}

step left 0.00 0.9
step right 0.40 0.75
sox -n -r 44100 -c 1 "$work/room.wav" synth 0.8 brownnoise lowpass 400 vol 0.006
sox -m "$work/left.wav" "$work/right.wav" "$work/room.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0 0.8
