# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Success sparkle for the star burst: a quick rising C-major arpeggio of little bells with a
# shimmering top and a short room tail, about 0.8 s.
# Sourced by tools/render_audio.sh with $work (an empty scratch folder) and $out (the WAV to write).

# bell NAME FREQ START LENGTH: a struck-bell tone. The 2.76x partial is what makes a sine sound
# like a glockenspiel bar; it dies away faster than the fundamental, as on the real thing.
bell() {
    local name=$1 f=$2 start=$3 len=$4
    local over; over=$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 2.76 }')
    sox -n -r 44100 -c 1 "$work/$name-a.wav" synth "$len" sine "$f" fade q 0.004 "$len" "$len" vol 0.8
    sox -n -r 44100 -c 1 "$work/$name-b.wav" synth "$len" sine "$over" fade l 0.003 "$len" "$len" vol 0.25 \
        fade l 0 "$len" "$len"
    sox -m "$work/$name-a.wav" "$work/$name-b.wav" "$work/$name.wav" pad "$start"
}

bell n1 1046.50 0.000 0.45   # C6
bell n2 1318.51 0.060 0.45   # E6
bell n3 1567.98 0.120 0.50   # G6
bell n4 2093.00 0.180 0.60   # C7, the top note rings longest

# A faint warbling high C over the top: the "twinkle".
sox -n -r 44100 -c 1 "$work/twinkle.wav" synth 0.55 sine 4186.01 tremolo 22 60 fade h 0.05 0.55 0.4 \
    vol 0.12 pad 0.15

# Mix at half level each (the notes overlap), then let it ring in a small bright room and fade
# the tail out well before the burst's particles are gone.
sox -m -v 0.5 "$work/n1.wav" -v 0.5 "$work/n2.wav" -v 0.5 "$work/n3.wav" -v 0.5 "$work/n4.wav" \
    -v 0.5 "$work/twinkle.wav" "$work/mix.wav"
sox "$work/mix.wav" "$work/room.wav" pad 0 0.4 reverb 35 60 40 100 0 -4
sox "$work/room.wav" "$out" trim 0 0.85 fade h 0 0.85 0.3
