#!/usr/bin/env bash
# Renders the game's sounds from the recipes in assets/audio-src/ to OGG Vorbis under assets/audio/.
# The OGGs are committed, so playing and building the game need none of these tools: only someone
# changing a sound does.
#
#   tools/render_audio.sh                 render everything, then print the clip report
#   tools/render_audio.sh voice effects   render only these groups (voice, effects, music)
#   tools/render_audio.sh --report        only print length and levels of every committed clip
#
# Groups and their recipes:
#   voice    assets/audio-src/voice/*.tsv       one spoken line per row (file, pitch, text)
#   effects  assets/audio-src/effects/NAME.sh   sox commands, rendered to shared/NAME.ogg
#            (effects/GROUP/NAME.sh to GROUP/NAME.ogg)
#   music    assets/audio-src/music/NAME.abc    an ABC tune, rendered to music/NAME.ogg as a loop
#
# Every clip ends up 44.1 kHz, 16-bit before encoding, trimmed of leading and trailing silence,
# with short fades so it never clicks, normalised to a peak just under full scale, Vorbis q4.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/audio-src
dst=$root/assets/audio

SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
VOICE_DIR=/usr/share/festival/voices/us/cmu_us_slt_arctic_hts
RATE=44100
QUALITY=4
VOICE_PEAK=-1     # dBFS
EFFECT_PEAK=-1
MUSIC_PEAK=-3     # the music sits under the voice and effects

# Same recipe, same bytes: sox's dither and noise use fixed seeds with -R.
export SOX_OPTS="-R"

die() { echo "render_audio: $*" >&2; exit 1; }

# --- tools ------------------------------------------------------------------------------------
missing=()
need_cmd() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)"); }
need_file() { [ -e "$1" ] || missing+=("$1 (Debian package $2)"); }

check_tools() {
    missing=()
    need_cmd sox sox
    for group in "$@"; do
        case $group in
            voice) need_cmd text2wave festival; need_file "$VOICE_DIR" festvox-us-slt-hts ;;
            music) need_cmd abc2midi abcmidi; need_cmd fluidsynth fluidsynth
                   need_file "$SOUNDFONT" timgm6mb-soundfont ;;
        esac
    done
    need_cmd oggenc vorbis-tools
    # Reading the OGGs back for the report needs sox's Vorbis support.
    if command -v sox >/dev/null 2>&1 && ! sox -h 2>/dev/null | grep -qw vorbis; then
        missing+=("sox Vorbis support (Debian package libsox-fmt-all)")
    fi
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "render_audio: missing tools:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        echo "install them with: apt-get install festival festvox-us-slt-hts sox libsox-fmt-all" \
             "vorbis-tools abcmidi fluidsynth timgm6mb-soundfont" >&2
        exit 1
    fi
}

# --- shared steps -----------------------------------------------------------------------------
work_root=$(mktemp -d)
trap 'rm -rf "$work_root"' EXIT

fresh_work() { rm -rf "$work_root/job"; mkdir -p "$work_root/job"; echo "$work_root/job"; }

peak_of() { sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }

# encode WAV OGG PEAK_DB: Vorbis at the house quality. Lossy coding can push the peak up by a
# fraction of a dB, so a clip that comes back above its target is turned down by the overshoot
# and encoded again. The stream serial comes from the file's name so a re-render of an unchanged
# recipe gives the same file and git sees no change.
encode() {
    local wav=$1 ogg=$2 target=$3 serial over
    serial=$(( $(printf '%s' "${ogg#"$dst"/}" | cksum | cut -d' ' -f1) % 2147483647 ))
    mkdir -p "$(dirname "$ogg")"
    oggenc -Q -q "$QUALITY" --serial "$serial" -o "$ogg.tmp" "$wav"
    over=$(awk -v p="$(peak_of "$ogg.tmp")" -v t="$target" 'BEGIN { d = p - t; if (d > 0.2) printf "%.2f", d }')
    if [ -n "$over" ]; then
        sox "$wav" -b 16 "$wav.down.wav" gain -"$over"
        oggenc -Q -q "$QUALITY" --serial "$serial" -o "$ogg.tmp" "$wav.down.wav"
    fi
    mv "$ogg.tmp" "$ogg"
}

# finish IN OGG PEAK_DB CHANNELS: the common polish for one-shots. The silence trims run forwards
# and then on the reversed audio; the fades are short enough not to soften an attack.
finish() {
    local in=$1 ogg=$2 peak=$3 channels=$4 trimmed wav
    trimmed=$(dirname "$in")/trimmed.wav wav=$(dirname "$in")/finished.wav
    # Two passes: the fade-out needs the length, which is unknown until the trim has run.
    sox "$in" -e floating-point -b 32 -c "$channels" "$trimmed" rate -v "$RATE" \
        silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse
    sox "$trimmed" -b 16 "$wav" fade h 0.004 -0 0.02 norm "$peak"
    encode "$wav" "$ogg" "$peak"
    echo "  ${ogg#"$root"/}"
}

# --- groups -----------------------------------------------------------------------------------
# Each scene group keeps its own table (voice/*.tsv), so lines for new scenes never collide.
render_voice() {
    local table found=0
    for table in "$src"/voice/*.tsv; do
        [ -f "$table" ] || continue
        found=1
        render_voice_table "$table"
    done
    [ "$found" = 1 ] || die "no voice tables in $src/voice"
}

render_voice_table() {
    local table=$1 n=0 file pitch text work
    # Check the whole table first, so a typo stops the run before any clip is rewritten.
    while IFS=$'\t' read -r file pitch text || [ -n "$file" ]; do
        n=$((n + 1))
        [[ -z "$file" || "$file" == \#* ]] && continue
        [[ "$file" == *.ogg && "$file" != *..* && "$pitch" =~ ^-?[0-9]+$ && -n "$text" ]] ||
            die "$table line $n: want <file.ogg> TAB <pitch in cents> TAB <text>"
    done <"$table"
    echo "voice (${table##*/}):"
    n=0
    while IFS=$'\t' read -r file pitch text || [ -n "$file" ]; do
        n=$((n + 1))
        [[ -z "$file" || "$file" == \#* ]] && continue
        work=$(fresh_work)
        printf '%s\n' "$text" >"$work/line.txt"
        text2wave -eval "(voice_cmu_us_slt_arctic_hts)" "$work/line.txt" -o "$work/raw.wav" ||
            die "festival failed on line $n ($text)"
        # Brighter and a little quicker reads as cheerful to children; the small room keeps the
        # synthetic voice from sounding dry. The pad lets the reverb ring out before trimming.
        sox "$work/raw.wav" "$work/voiced.wav" highpass 70 pitch "$pitch" tempo -s 1.05 \
            pad 0 0.3 reverb 12 50 30 100 0 -8
        finish "$work/voiced.wav" "$dst/$file" "$VOICE_PEAK" 1
    done <"$table"
}

render_effects() {
    local recipe name work group
    echo "effects:"
    # effects/NAME.sh renders to shared/NAME.ogg; effects/GROUP/NAME.sh to GROUP/NAME.ogg.
    for recipe in "$src"/effects/*.sh "$src"/effects/*/*.sh; do
        [ -e "$recipe" ] || continue
        name=$(basename "$recipe" .sh)
        group=$(basename "$(dirname "$recipe")")
        [ "$group" = effects ] && group=shared
        work=$(fresh_work)
        # A recipe is a few sox commands; it runs in a subshell with $work and $out set.
        # shellcheck disable=SC1090,SC2034  # the recipe is chosen at run time and reads $out
        (out=$work/raw.wav; set -euo pipefail; source "$recipe") ||
            die "recipe $recipe failed"
        [ -s "$work/raw.wav" ] || die "recipe $recipe wrote no \$out"
        finish "$work/raw.wav" "$dst/$group/$name.ogg" "$EFFECT_PEAK" 1
    done
}

# loop_seconds ABC: the exact length of the tune's "% loop-bars: N" bars, from its M: and Q:.
loop_seconds() {
    awk '
        /^% *loop-bars:/ { bars = $NF }
        /^M:/ { split(substr($0, 3), m, "/"); meter = m[1] / m[2] }
        /^Q:/ { split(substr($0, 3), q, "="); split(q[1], b, "/"); beat = b[1] / b[2]; bpm = q[2] }
        END {
            if (!bars || !meter || !beat || !bpm) exit 1
            printf "%.6f\n", bars * meter / beat * 60 / bpm
        }' "$1"
}

render_music() {
    local abc name work seconds wav
    echo "music:"
    for abc in "$src"/music/*.abc; do
        [ -e "$abc" ] || die "no tunes in $src/music"
        name=$(basename "$abc" .abc)
        work=$(fresh_work)
        seconds=$(loop_seconds "$abc") ||
            die "$abc needs '% loop-bars: N', M:n/d and Q:a/b=bpm to know where the loop ends"
        abc2midi "$abc" -o "$work/tune.mid" >"$work/abc2midi.log" 2>&1 ||
            { cat "$work/abc2midi.log" >&2; die "abc2midi failed on $abc"; }
        grep -qi "error" "$work/abc2midi.log" && { cat "$work/abc2midi.log" >&2; die "abc2midi reported errors in $abc"; }
        # Float output, so a loud chord can't clip before the level is set.
        fluidsynth -ni -q -g 0.6 -O float -r "$RATE" -F "$work/synth.wav" "$SOUNDFONT" "$work/tune.mid" \
            >/dev/null || die "fluidsynth failed on $abc"
        # A loop must be exactly its bars long: start on the first note, cut at the last bar line
        # (dropping the synth's ringing tail, which would otherwise leave a gap at the seam), and
        # fade only a few milliseconds at each end.
        wav=$work/finished.wav
        sox -V1 "$work/synth.wav" -c 2 "$work/trimmed.wav" rate -v "$RATE" \
            silence 1 0.001 0.02% trim 0 "$seconds"
        sox "$work/trimmed.wav" -b 16 "$wav" fade h 0.004 -0 0.06 norm "$MUSIC_PEAK"
        encode "$wav" "$dst/music/$name.ogg" "$MUSIC_PEAK"
        echo "  ${dst#"$root"/}/music/$name.ogg (loop of $seconds s)"
    done
}

# --- report -----------------------------------------------------------------------------------
# Length, peak and loudness of every clip, read back from the OGGs; empty or clipped ones fail.
report() {
    local ogg stats len pk rms bad=0
    echo
    printf '%-44s %8s %9s %9s\n' "clip" "length s" "peak dB" "RMS dB"
    while IFS= read -r ogg; do
        stats=$(sox "$ogg" -n stats 2>&1) || { echo "unreadable: $ogg" >&2; bad=1; continue; }
        len=$(awk '/^Length s/ { print $3 }' <<<"$stats")
        pk=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
        rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
        printf '%-44s %8s %9s %9s\n' "${ogg#"$dst"/}" "$len" "$pk" "$rms"
        if awk -v l="$len" -v p="$pk" 'BEGIN { exit !(l < 0.05 || p > -0.1) }'; then
            echo "  ^ empty or clipped" >&2
            bad=1
        fi
    done < <(find "$dst" -name '*.ogg' | sort)
    return "$bad"
}

# --- main -------------------------------------------------------------------------------------
if [ "${1:-}" = "--report" ]; then
    check_tools
    report
    exit
fi

groups=("$@")
[ "${#groups[@]}" -gt 0 ] || groups=(voice effects music)
for group in "${groups[@]}"; do
    case $group in
        voice | effects | music) ;;
        *) die "unknown group '$group' (want voice, effects or music, or --report)" ;;
    esac
done
check_tools "${groups[@]}"
for group in "${groups[@]}"; do "render_$group"; done
report
