#!/usr/bin/env bash
# Checks that the committed voice lines can be understood: an offline speech recogniser
# (pocketsphinx with its US English model, Debian packages pocketsphinx and pocketsphinx-en-us)
# listens to every line of assets/audio-src/voice/*.tsv and its word error rate against the
# line's text is reported. A child who cannot make out the words cannot follow the game, so the
# renderer runs this after every voice render and stops when the lines got harder to follow.
#
#   tools/check_voice.sh                     every table, the default limits
#   tools/check_voice.sh voice/morning.tsv   some tables only (paths under assets/audio-src/)
#   --audio DIR                              check the clips under DIR instead of assets/audio
#   --max-median P --max-overall P --max-line P   limits in per cent (defaults below)
#
# Words the recogniser's dictionary lacks ("Shhh", "Mmmm") cannot be recognised by any voice and
# are left out of the reference; what it hears for them still counts as inserted words. In the
# overall rate a line's errors count up to its number of words, so a hum the recogniser hears as
# five words weighs as one missed word, and the limit for single lines holds for lines of five
# words or more: on a lone word the recogniser's guess says more about its language model than
# about the voice.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/audio-src
audio=$root/assets/audio
MODEL=${POCKETSPHINX_MODEL:-/usr/share/pocketsphinx/model/en-us}
# The recogniser's language model is general English, so it slips on the game's short lines even
# with the untreated voice (about 30 % overall, "school" heard as "skill"); the limits sit at
# that level: a voice may be changed as long as it is understood as well as the voice itself.
# The untreated voice's worst line of five words or more misses two words in three.
max_median=25
max_overall=30
max_line=75

die() { echo "check_voice: $*" >&2; exit 1; }

tables=()
while [ $# -gt 0 ]; do
    case $1 in
        --audio) audio=$(cd "$2" && pwd); shift 2 ;;
        --max-median) max_median=$2; shift 2 ;;
        --max-overall) max_overall=$2; shift 2 ;;
        --max-line) max_line=$2; shift 2 ;;
        -*) die "unknown option $1" ;;
        /*) tables+=("$1"); shift ;;
        *) tables+=("$src/${1#assets/audio-src/}"); shift ;;
    esac
done
[ "${#tables[@]}" -gt 0 ] || tables=("$src"/voice/*.tsv)

missing=()
command -v pocketsphinx_continuous >/dev/null 2>&1 || missing+=("pocketsphinx_continuous (Debian package pocketsphinx)")
[ -e "$MODEL/en-us.lm.bin" ] || missing+=("$MODEL (Debian package pocketsphinx-en-us)")
command -v sox >/dev/null 2>&1 || missing+=("sox (Debian packages sox libsox-fmt-all)")
if [ "${#missing[@]}" -gt 0 ]; then
    printf 'check_voice: missing %s\n' "${missing[@]}" >&2
    die "install them with: apt-get install pocketsphinx pocketsphinx-en-us sox libsox-fmt-all"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tools/voice_rows.sh
source "$root/tools/voice_rows.sh"

# The jobs: one per clip, "clip TAB text".
: >"$work/jobs"
for table in "${tables[@]}"; do
    [ -f "$table" ] || die "no table $table"
    while IFS=$'\t' read -r file voice text || [ -n "$file" ]; do
        [[ -z "$file" || "$file" == \#* ]] && continue
        voice_jobs "$file" "$voice" | while IFS=$'\t' read -r clip _; do
            printf '%s\t%s\n' "$clip" "$text" >>"$work/jobs"
        done
    done <"$table"
done

# hear CLIP: what the recogniser makes of one clip, on one line.
hear() {
    local clip=$1 wav
    wav=$work/$(printf '%s' "$clip" | tr '/' '_').wav
    [ -f "$audio/$clip" ] || { echo "<missing>"; return; }
    # Repeatable: no random dither on the way to 16 bits, none in the recogniser either.
    sox -R "$audio/$clip" -r 16000 -c 1 -b 16 "$wav" pad 0.5 0.5
    pocketsphinx_continuous -hmm "$MODEL/en-us" -lm "$MODEL/en-us.lm.bin" \
        -dict "$MODEL/cmudict-en-us.dict" -dither no -infile "$wav" -logfn /dev/null 2>/dev/null | tr '\n' ' '
    echo
}
export -f hear
export work audio MODEL

cut -f1 "$work/jobs" | xargs -P "$(nproc)" -I{} bash -c 'hear "$1" >"$work/$(printf "%s" "$1" | tr / _).heard"' _ {}

# Word error rate of each clip: the edit distance between the words said and the words heard.
while IFS=$'\t' read -r clip text; do
    printf '%s\t%s\t%s\n' "$clip" "$text" "$(cat "$work/$(printf '%s' "$clip" | tr / _).heard")"
done <"$work/jobs" | awk -F'\t' -v dict="$MODEL/cmudict-en-us.dict" \
    -v max_median="$max_median" -v max_overall="$max_overall" -v max_line="$max_line" '
    BEGIN { while ((getline line < dict) > 0) { split(line, w, " "); known[w[1]] = 1 } }
    # Spellings the recogniser writes its own way count as the same words.
    function words(s, out,    n, i, all, k) {
        s = " " tolower(s) " "; gsub(/[^a-z'\'' ]/, " ", s)
        gsub(/ onto /, " on to ", s); gsub(/ bye /, " by ", s); gsub(/ bye /, " by ", s)
        n = split(s, all, " "); k = 0
        for (i = 1; i <= n; i++) if (all[i] in known) out[++k] = all[i]
        return k
    }
    {
        delete ref; delete hyp; delete d
        nr = words($2, ref); nh = words($3, hyp)
        for (i = 0; i <= nr; i++) d[i, 0] = i
        for (j = 0; j <= nh; j++) d[0, j] = j
        for (i = 1; i <= nr; i++)
            for (j = 1; j <= nh; j++) {
                c = d[i - 1, j - 1] + (ref[i] != hyp[j])
                if (d[i - 1, j] + 1 < c) c = d[i - 1, j] + 1
                if (d[i, j - 1] + 1 < c) c = d[i, j - 1] + 1
                d[i, j] = c
            }
        if (nr == 0) next
        n++; total += nr; size[n] = nr
        errors += d[nr, nh] < nr ? d[nr, nh] : nr
        wer[n] = 100 * d[nr, nh] / nr; name[n] = $1
        printf "%5.0f%%  %-40s %s\n", wer[n], $1, $3
    }
    END {
        if (n == 0) { print "check_voice: no lines to check"; exit 1 }
        for (i = 1; i <= n; i++) sorted[i] = wer[i]
        for (i = 2; i <= n; i++) { v = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]; sorted[j + 1] = v }
        median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        worst = 1; for (i = 2; i <= n; i++) if (wer[i] > wer[worst]) worst = i
        overall = 100 * errors / total
        printf "\n%d lines, %d words: median %.1f %%, overall %.1f %%, worst %.1f %% (%s)\n", \
            n, total, median, overall, wer[worst], name[worst]
        bad = 0
        if (median > max_median) { printf "check_voice: median word errors %.1f %% over %s %%\n", median, max_median; bad = 1 }
        if (overall > max_overall) { printf "check_voice: overall word errors %.1f %% over %s %%\n", overall, max_overall; bad = 1 }
        for (i = 1; i <= n; i++) if (size[i] >= 5 && wer[i] > max_line) {
            printf "check_voice: %s: %.0f %% word errors, over %s %%\n", name[i], wer[i], max_line; bad = 1 }
        exit bad
    }'
