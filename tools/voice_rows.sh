# shellcheck shell=bash
# What one row of a voice table (assets/audio-src/voice/*.tsv) makes; sourced by
# tools/render_audio.sh and tools/check_voice.sh so both read the tables alike.
#
# The row's second column names who speaks: a speaker of assets/audio-src/voices.tsv ("narrator",
# "child0"...), or "child" for a line the chosen child says, which is made once per child (into
# a "childN" folder beside the file, the file itself in child0's voice for when no child is
# known). A number is the old pitch column and reads as the narrator.

# voice_jobs FILE VOICE: one "clip TAB speaker" line per clip the row makes.
voice_jobs() {
    local file=$1 voice=$2 dir name n
    if [[ "$voice" =~ ^-?[0-9]+$ ]]; then voice=narrator; fi
    if [ "$voice" = child ]; then
        dir=$(dirname "$file") name=$(basename "$file")
        printf '%s\tchild0\n' "$file"
        for n in 0 1 2 3; do printf '%s/child%s/%s\tchild%s\n' "$dir" "$n" "$name" "$n"; done
    else
        printf '%s\t%s\n' "$file" "$voice"
    fi
}
