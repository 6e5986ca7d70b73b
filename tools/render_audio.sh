#!/usr/bin/env bash
# Renders the game's sounds from the recipes in assets/audio-src/ to OGG Vorbis under assets/audio/.
# The OGGs are committed, so playing and building the game need none of these tools: only someone
# changing a sound does.
#
#   tools/render_audio.sh                 render everything, then check every clip's level
#   tools/render_audio.sh voice effects   render only these groups (voice, effects, music)
#   tools/render_audio.sh --report        only check and list the levels of the committed clips
#
# Groups and their recipes:
#   voice    assets/audio-src/voice/*.tsv       one spoken line per row (file, speaker, text); the
#                                               speakers are in assets/audio-src/voices.tsv
#   effects  assets/audio-src/effects/NAME.sh   sox commands, rendered to shared/NAME.ogg
#            assets/audio-src/effects/DIR/NAME.sh                   rendered to DIR/NAME.ogg
#            a recipe with a "# kind: loop" line is a loop, levelled as one
#   music    assets/audio-src/music/NAME.abc    an ABC tune, rendered to music/NAME.ogg as a loop
#
# Every clip ends up 44.1 kHz, 16-bit before encoding, trimmed of leading and trailing silence,
# with short fades so it never clicks, set to the loudness of its kind (assets/audio-src/levels.tsv:
# the voice on top, then effects, loops and music) with its peaks under -1 dBFS, Vorbis q4.
# assets/audio/kinds.tsv, written from the recipes on every run, tells the game which clips are
# voice lines (music and loops go down while one plays) and the level check each clip's kind.
# After voice lines are rendered, tools/check_voice.sh makes sure a speech recogniser still
# understands them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/audio-src
dst=$root/assets/audio

SOUNDFONT=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
VOICE_DIR=/usr/share/festival/voices/us/cmu_us_slt_arctic_hts
VOICE_MODEL=$VOICE_DIR/hts/cmu_us_slt_arctic_hts.htsvoice
RATE=44100
QUALITY=4
CEILING=-1        # dBFS: no clip peaks above this
LIMIT=-3          # dBFS: where the limiter holds the peaks of a clip that needs it; the lossy
                  # coding rings a limited peak up by a dB or more

# Same recipe, same bytes: sox's dither and noise use fixed seeds with -R.
export SOX_OPTS="-R"

die() { echo "render_audio: $*" >&2; exit 1; }

# shellcheck source=tools/voice_rows.sh
source "$root/tools/voice_rows.sh"

# --- tools ------------------------------------------------------------------------------------
missing=()
need_cmd() { command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)"); }
need_file() { [ -e "$1" ] || missing+=("$1 (Debian package $2)"); }

check_tools() {
    missing=()
    need_cmd sox sox
    for group in "$@"; do
        case $group in
            voice) need_cmd text2wave festival; need_file "$VOICE_MODEL" festvox-us-slt-hts
                   need_cmd python3 python3
                   need_cmd pocketsphinx_continuous pocketsphinx
                   need_file /usr/share/pocketsphinx/model/en-us pocketsphinx-en-us ;;
            music) need_cmd abc2midi abcmidi; need_cmd fluidsynth fluidsynth
                   need_file "$SOUNDFONT" timgm6mb-soundfont ;;
        esac
    done
    need_cmd oggenc vorbis-tools
    # The loudness meter is built from tools/audio/ on the spot.
    need_cmd c++ g++
    need_file /usr/include/vorbis/vorbisfile.h libvorbis-dev
    if command -v sox >/dev/null 2>&1 && ! sox -h 2>/dev/null | grep -qw vorbis; then
        missing+=("sox Vorbis support (Debian package libsox-fmt-all)")
    fi
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "render_audio: missing tools:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        echo "install them with: apt-get install festival festvox-us-slt-hts sox libsox-fmt-all" \
             "vorbis-tools abcmidi fluidsynth timgm6mb-soundfont g++ libvorbis-dev python3" \
             "pocketsphinx pocketsphinx-en-us" >&2
        exit 1
    fi
}

# --- shared steps -----------------------------------------------------------------------------
work_root=$(mktemp -d)
trap 'rm -rf "$work_root"' EXIT

fresh_work() { rm -rf "$work_root/job"; mkdir -p "$work_root/job"; echo "$work_root/job"; }

meter=$work_root/clip_levels
build_meter() {
    c++ -O2 -std=c++20 -I"$root/tools" "$root/tools/audio/loudness.cpp" "$root/tools/audio/clip_levels.cpp" \
        -lvorbisfile -o "$meter" || die "cannot build the loudness meter from tools/audio/"
}

# levels WAV CHANNELS: "LUFS peak-dB" of a WAV, as the level check will measure the OGG.
levels() { sox "$1" -t f32 -c "$2" -r "$RATE" - | "$meter" --raw "$RATE" "$2" | awk '{ print $1, $2 }'; }

# target KIND: the kind's loudness target from levels.tsv.
target() {
    awk -v k="$1" '$1 == k { print $2; found = 1 } END { exit !found }' "$src/levels.tsv" ||
        die "no loudness target for '$1' in $src/levels.tsv"
}

# level IN OUT KIND CHANNELS: IN (float WAV) turned to its kind's loudness. A clip whose peaks would
# pass the ceiling on the way goes through the meter's look-ahead limiter instead of a plain gain,
# and the gain is found again over the limited sound until the loudness is within 0.1 LU.
level() {
    local in=$1 out=$2 channels=$4 want lufs source_peak gain limited=0 _
    want=$(target "$3")
    read -r lufs source_peak < <(levels "$in" "$channels")
    gain=$(awk -v w="$want" -v l="$lufs" 'BEGIN { printf "%.3f", w - l }')
    for _ in 1 2 3 4 5 6; do
        awk -v p="$source_peak" -v g="$gain" -v c="$CEILING" 'BEGIN { exit !(p + g > c - 0.3) }' && limited=1
        if [ "$limited" = 1 ]; then
            sox "$in" -t f32 - | "$meter" --limit "$RATE" "$channels" "$gain" "$LIMIT" |
                sox -t f32 -r "$RATE" -c "$channels" - -e floating-point -b 32 "$out"
        else
            sox "$in" -e floating-point -b 32 "$out" gain "$gain"
        fi
        read -r lufs _ < <(levels "$out" "$channels")
        awk -v w="$want" -v l="$lufs" 'BEGIN { exit !(w - l < 0.1 && l - w < 0.1) }' && return
        gain=$(awk -v g="$gain" -v w="$want" -v l="$lufs" 'BEGIN { printf "%.3f", g + w - l }')
    done
    echo "  (settled at $lufs LUFS for a target of $want)" >&2
}

# encode WAV OGG: Vorbis at the house quality. Lossy coding can push the peak up by a fraction of a
# dB, so a clip that comes back above the ceiling is turned down by the overshoot and encoded
# again. The stream serial comes from the file's name so a re-render of an unchanged recipe gives
# the same file and git sees no change.
encode() {
    local wav=$1 ogg=$2 serial over
    serial=$(( $(printf '%s' "${ogg#"$dst"/}" | cksum | cut -d' ' -f1) % 2147483647 ))
    mkdir -p "$(dirname "$ogg")"
    oggenc -Q -q "$QUALITY" --serial "$serial" -o "$ogg.tmp" "$wav"
    over=$(awk -v p="$("$meter" "$ogg.tmp" | awk '{ print $2 }')" -v t="$CEILING" \
        'BEGIN { d = p - t; if (d > 0.2) printf "%.2f", d }')
    if [ -n "$over" ]; then
        sox "$wav" -b 16 "$wav.down.wav" gain -"$over"
        oggenc -Q -q "$QUALITY" --serial "$serial" -o "$ogg.tmp" "$wav.down.wav"
    fi
    mv "$ogg.tmp" "$ogg"
}

# finish IN OGG KIND CHANNELS: the common polish for one-shots. The silence trims run forwards
# and then on the reversed audio; the fades are short enough not to soften an attack.
finish() {
    local in=$1 ogg=$2 kind=$3 channels=$4 dir
    dir=$(dirname "$in")
    # Two passes: the fade-out needs the length, which is unknown until the trim has run.
    sox "$in" -e floating-point -b 32 -c "$channels" "$dir/trimmed.wav" rate -v "$RATE" \
        silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse
    sox "$dir/trimmed.wav" -e floating-point -b 32 "$dir/faded.wav" fade h 0.004 -0 0.02
    level "$dir/faded.wav" "$dir/levelled.wav" "$kind" "$channels"
    sox "$dir/levelled.wav" -b 16 "$dir/finished.wav"
    encode "$dir/finished.wav" "$ogg"
    echo "  ${ogg#"$root"/}"
}

# --- the clips' kinds ---------------------------------------------------------------------------
# effect_kind RECIPE: "loop" for a recipe marked as one, else "effect".
effect_kind() { if grep -qiE '^#[[:space:]]*kind:[[:space:]]*loop' "$1"; then echo loop; else echo effect; fi; }

# effect_clip RECIPE: where an effect recipe renders, under assets/audio/.
effect_clip() {
    local folder
    folder=$(basename "$(dirname "$1")")
    [ "$folder" = effects ] && folder=shared
    echo "$folder/$(basename "$1" .sh).ogg"
}

effect_recipes() { compgen -G "$src/effects/*.sh" || true; compgen -G "$src/effects/*/*.sh" || true; }

# Every clip the recipes make and its kind, one "clip TAB kind" line each.
list_kinds() {
    local table file voice text recipe abc
    for table in "$src"/voice/*.tsv; do
        [ -f "$table" ] || continue
        while IFS=$'\t' read -r file voice text || [ -n "$file" ]; do
            [[ -z "$file" || "$file" == \#* ]] && continue
            voice_jobs "$file" "$voice" | cut -f1 | sed 's/$/\tvoice/'
        done <"$table"
    done
    for recipe in $(effect_recipes); do printf '%s\t%s\n' "$(effect_clip "$recipe")" "$(effect_kind "$recipe")"; done
    for abc in "$src"/music/*.abc; do
        if [ -f "$abc" ]; then printf 'music/%s.ogg\tmusic\n' "$(basename "$abc" .abc)"; fi
    done
}

# So the game and the level check know every clip's kind without the recipes. Written whole on
# every run, whichever groups were rendered.
write_kinds() {
    {
        echo "# Written by tools/render_audio.sh from assets/audio-src: every clip and its kind."
        list_kinds | LC_ALL=C sort -u
    } >"$dst/kinds.tsv"
}

# --- groups -----------------------------------------------------------------------------------
# The speakers of voices.tsv, each a copy of the HTS voice with its own formants and pitch.
declare -A tempo_of=()
make_speakers() {
    local name alpha semitones tempo
    mkdir -p "$work_root/speakers"
    while read -r name alpha semitones tempo; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        [[ "$alpha" =~ ^0\.[0-9][0-9]$ && "$semitones" =~ ^-?[0-9]+(\.[0-9]+)?$ && "$tempo" =~ ^[0-9]+(\.[0-9]+)?$ ]] ||
            die "$src/voices.tsv: want <name> <formants 0.xx> <semitones> <tempo> for '$name'"
        python3 "$root/tools/hts_voice.py" "$VOICE_MODEL" "$work_root/speakers/$name.htsvoice" "$alpha" "$semitones" ||
            die "cannot make the voice of $name"
        tempo_of[$name]=$tempo
    done <"$src/voices.tsv"
    [ "${#tempo_of[@]}" -gt 0 ] || die "no speakers in $src/voices.tsv"
}

# Each scene group keeps its own table (voice/*.tsv), so lines for new scenes never collide.
render_voice() {
    local table found=0
    make_speakers
    for table in "$src"/voice/*.tsv; do
        [ -f "$table" ] || continue
        found=1
        render_voice_table "$table"
    done
    [ "$found" = 1 ] || die "no voice tables in $src/voice"
}

render_voice_table() {
    local table=$1 n=0 file voice text work clip speaker
    # Check the whole table first, so a typo stops the run before any clip is rewritten.
    while IFS=$'\t' read -r file voice text || [ -n "$file" ]; do
        n=$((n + 1))
        [[ -z "$file" || "$file" == \#* ]] && continue
        [[ "$file" == *.ogg && "$file" != *..* && -n "$text" ]] ||
            die "$table line $n: want <file.ogg> TAB <speaker> TAB <text>"
        [[ "$voice" =~ ^-?[0-9]+$ || "$voice" == child || -n "${tempo_of[$voice]:-}" ]] ||
            die "$table line $n: no speaker '$voice' (see $src/voices.tsv, or 'child' for the chosen child)"
    done <"$table"
    echo "voice (${table##*/}):"
    n=0
    while IFS=$'\t' read -r file voice text || [ -n "$file" ]; do
        n=$((n + 1))
        [[ -z "$file" || "$file" == \#* ]] && continue
        while IFS=$'\t' read -r clip speaker; do
            work=$(fresh_work)
            printf '%s\n' "$text" >"$work/line.txt"
            text2wave -eval "(voice_cmu_us_slt_arctic_hts)" \
                -eval "(set! hts_engine_params (append '((\"-m\" \"$work_root/speakers/$speaker.htsvoice\") (\"-r\" ${tempo_of[$speaker]})) hts_engine_params))" \
                "$work/line.txt" -o "$work/raw.wav" >"$work/festival.log" 2>&1 ||
                { cat "$work/festival.log" >&2; die "festival failed on line $n ($text)"; }
            # Festival writes a header and no sound when the voice does not load.
            [ "$(soxi -s "$work/raw.wav" 2>/dev/null || echo 0)" -gt 0 ] ||
                { cat "$work/festival.log" >&2; die "festival spoke nothing for line $n ($text)"; }
            # Only the rumble below 70 Hz goes: even a small room blurred the short words (a
            # recogniser heard "eight" as "hey" and missed a tenth more of the numbers).
            sox "$work/raw.wav" "$work/voiced.wav" highpass 70
            finish "$work/voiced.wav" "$dst/$clip" voice 1
        done < <(voice_jobs "$file" "$voice")
    done <"$table"
}

render_effects() {
    local recipe work
    echo "effects:"
    [ -n "$(compgen -G "$src/effects/*.sh")" ] || die "no effect recipes in $src/effects"
    # Recipes at the top render to shared/; those in a folder (effects/playground/) to that folder.
    for recipe in $(effect_recipes); do
        work=$(fresh_work)
        # A recipe is a few sox commands; it runs in a subshell with $work and $out set.
        # shellcheck disable=SC1090,SC2034  # the recipe is chosen at run time and reads $out
        (out=$work/raw.wav; set -euo pipefail; source "$recipe") ||
            die "recipe $recipe failed"
        [ -s "$work/raw.wav" ] || die "recipe $recipe wrote no \$out"
        finish "$work/raw.wav" "$dst/$(effect_clip "$recipe")" "$(effect_kind "$recipe")" 1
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
    local abc name work seconds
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
        sox -V1 "$work/synth.wav" -e floating-point -b 32 -c 2 "$work/trimmed.wav" rate -v "$RATE" \
            silence 1 0.001 0.02% trim 0 "$seconds"
        sox "$work/trimmed.wav" -e floating-point -b 32 "$work/faded.wav" fade h 0.004 -0 0.06
        level "$work/faded.wav" "$work/levelled.wav" music 2
        sox "$work/levelled.wav" -b 16 "$work/finished.wav"
        encode "$work/finished.wav" "$dst/music/$name.ogg"
        echo "  ${dst#"$root"/}/music/$name.ogg (loop of $seconds s)"
    done
}

# --- report -----------------------------------------------------------------------------------
# Every committed clip against its kind's target (the same check the tests run).
report() {
    echo
    "$meter" --check "$dst" "$src/levels.tsv"
}

# --- main -------------------------------------------------------------------------------------
if [ "${1:-}" = "--report" ]; then
    check_tools
    build_meter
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
build_meter
for group in "${groups[@]}"; do "render_$group"; done
write_kinds
report
for group in "${groups[@]}"; do
    if [ "$group" = voice ]; then
        echo
        "$root/tools/check_voice.sh"
    fi
done
