#!/usr/bin/env bash
# Checks that the committed voice lines can be understood: an offline speech recogniser
# (pocketsphinx with its US English model) listens to every line of assets/audio-src/voice/*.tsv,
# and its word errors against the line's text are counted. A child who cannot make out the words
# cannot follow the game, so the renderer runs this after every voice render and stops when the
# lines got harder to follow.
#
#   tools/check_voice.sh                     every table, the default limits
#   tools/check_voice.sh voice/morning.tsv   some tables only (paths under assets/audio-src/)
#   --audio DIR                              check the clips under DIR instead of assets/audio
#
# The recogniser's language model is general English, so it slips on the game's short lines even
# when festival's voice says them untreated ("school" heard as "skill", "the squirrel" as "this
# girl"). Each line is therefore said once more by the untreated voice and heard the same way, and
# the limits are set against that: the game's lines may miss at most 5 points more of their words
# than the untreated voice overall, 10 more at the median, and no line of five words or more may
# miss over half of its words more than the untreated voice does.
#
# Words the recogniser's dictionary lacks ("Shhh", "Mmmm") cannot be recognised by any voice and
# are left out of the reference; what it hears for them still counts as inserted words. In the
# overall rate a line's errors count up to its number of words, so a hum the recogniser hears as
# five words weighs as one missed word.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets/audio-src
audio=$root/assets/audio
MODEL=${POCKETSPHINX_MODEL:-/usr/share/pocketsphinx/model/en-us}
over_median=10
over_overall=5
over_line=50

die() { echo "check_voice: $*" >&2; exit 1; }

tables=()
while [ $# -gt 0 ]; do
    case $1 in
        --audio) audio=$(cd "$2" && pwd); shift 2 ;;
        -*) die "unknown option $1" ;;
        /*) tables+=("$1"); shift ;;
        *) tables+=("$src/${1#assets/audio-src/}"); shift ;;
    esac
done
[ "${#tables[@]}" -gt 0 ] || tables=("$src"/voice/*.tsv)

missing=()
command -v pocketsphinx_continuous >/dev/null 2>&1 || missing+=("pocketsphinx_continuous (Debian package pocketsphinx)")
[ -e "$MODEL/en-us.lm.bin" ] || missing+=("$MODEL (Debian package pocketsphinx-en-us)")
command -v text2wave >/dev/null 2>&1 || missing+=("text2wave (Debian packages festival festvox-us-slt-hts)")
command -v sox >/dev/null 2>&1 || missing+=("sox (Debian packages sox libsox-fmt-all)")
if [ "${#missing[@]}" -gt 0 ]; then
    printf 'check_voice: missing %s\n' "${missing[@]}" >&2
    die "install them with: apt-get install pocketsphinx pocketsphinx-en-us festival festvox-us-slt-hts sox libsox-fmt-all"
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

# key TEXT: a file name for what is heard of a clip ("c:" + its path) or of a text said untreated.
key() { printf '%s' "$1" | cksum | cut -d' ' -f1; }

# hear KEY: what the recogniser makes of $work/KEY.wav, on one line, into $work/KEY.heard.
# Repeatable: no random dither on the way to 16 bits, none in the recogniser either.
hear() {
    sox -R -V1 "$work/$1.in.wav" -r 16000 -c 1 -b 16 "$work/$1.wav" pad 0.5 0.5
    pocketsphinx_continuous -hmm "$MODEL/en-us" -lm "$MODEL/en-us.lm.bin" \
        -dict "$MODEL/cmudict-en-us.dict" -dither no -infile "$work/$1.wav" -logfn /dev/null 2>/dev/null |
        tr '\n' ' ' >"$work/$1.heard"
}
hear_clip() {
    local k
    k=$(key "c:$1")
    if [ -f "$audio/$1" ]; then
        sox -R "$audio/$1" "$work/$k.in.wav"
        hear "$k"
    else
        echo "<missing>" >"$work/$k.heard"
    fi
}
hear_untreated() {
    local k
    k=$(key "t:$1")
    printf '%s\n' "$1" >"$work/$k.txt"
    text2wave -eval "(voice_cmu_us_slt_arctic_hts)" "$work/$k.txt" -o "$work/$k.in.wav" >/dev/null 2>&1
    hear "$k"
}
export -f key hear hear_clip hear_untreated
export work audio MODEL

# shellcheck disable=SC2016  # $1 is the argument of the little script xargs runs
cut -f1 "$work/jobs" | tr '\n' '\0' | xargs -0 -P "$(nproc)" -I{} bash -c 'hear_clip "$1"' _ {}
# shellcheck disable=SC2016
cut -f2 "$work/jobs" | sort -u | tr '\n' '\0' | xargs -0 -P "$(nproc)" -I{} bash -c 'hear_untreated "$1"' _ {}

# Word errors of each clip and of its text said untreated: the edit distance between the words
# said and the words heard.
while IFS=$'\t' read -r clip text; do
    printf '%s\t%s\t%s\t%s\n' "$clip" "$text" "$(cat "$work/$(key "c:$clip").heard")" \
        "$(cat "$work/$(key "t:$text").heard")"
done <"$work/jobs" | awk -F'\t' -v dict="$MODEL/cmudict-en-us.dict" \
    -v over_median="$over_median" -v over_overall="$over_overall" -v over_line="$over_line" '
    BEGIN { while ((getline line < dict) > 0) { split(line, w, " "); known[w[1]] = 1 } }
    # Spellings the recogniser writes its own way count as the same words.
    function words(s, out,    n, i, all, k) {
        s = " " tolower(s) " "; gsub(/[^a-z'\'' ]/, " ", s)
        gsub(/ onto /, " on to ", s); gsub(/ bye /, " by ", s); gsub(/ bye /, " by ", s)
        n = split(s, all, " "); k = 0
        for (i = 1; i <= n; i++) if (all[i] in known) out[++k] = all[i]
        return k
    }
    function errors(nr, hyp,    h, nh, i, j, c, d) {
        nh = words(hyp, h)
        for (i = 0; i <= nr; i++) d[i, 0] = i
        for (j = 0; j <= nh; j++) d[0, j] = j
        for (i = 1; i <= nr; i++)
            for (j = 1; j <= nh; j++) {
                c = d[i - 1, j - 1] + (ref[i] != h[j])
                if (d[i - 1, j] + 1 < c) c = d[i - 1, j] + 1
                if (d[i, j - 1] + 1 < c) c = d[i, j - 1] + 1
                d[i, j] = c
            }
        return d[nr, nh]
    }
    function median(a, n,    s, i, j, v) {
        for (i = 1; i <= n; i++) s[i] = a[i]
        for (i = 2; i <= n; i++) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; j--) s[j + 1] = s[j]; s[j + 1] = v }
        return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
    }
    {
        delete ref
        nr = words($2, ref)
        if (nr == 0) next
        e = errors(nr, $3); u = errors(nr, $4)
        n++; total += nr; size[n] = nr; name[n] = $1
        wrong += e < nr ? e : nr; plain += u < nr ? u : nr
        wer[n] = 100 * e / nr; base[n] = 100 * u / nr
        printf "%5.0f%% %5.0f%%  %-40s %s\n", wer[n], base[n], $1, $3
    }
    END {
        if (n == 0) { print "check_voice: no lines to check"; exit 1 }
        worst = 1; for (i = 2; i <= n; i++) if (wer[i] > wer[worst]) worst = i
        m = median(wer, n); mu = median(base, n)
        o = 100 * wrong / total; ou = 100 * plain / total
        printf "\n(first column: the clip; second: its text said by the untreated voice)\n"
        printf "%d lines, %d words: median %.1f %%, overall %.1f %%, worst %.1f %% (%s)\n", \
            n, total, m, o, wer[worst], name[worst]
        printf "the untreated voice on the same lines: median %.1f %%, overall %.1f %%\n", mu, ou
        bad = 0
        if (m > mu + over_median) { printf "check_voice: median word errors %.1f %%, over %.1f %% + %s\n", m, mu, over_median; bad = 1 }
        if (o > ou + over_overall) { printf "check_voice: overall word errors %.1f %%, over %.1f %% + %s\n", o, ou, over_overall; bad = 1 }
        for (i = 1; i <= n; i++) if (size[i] >= 5 && wer[i] > base[i] + over_line) {
            printf "check_voice: %s: %.0f %% word errors, the untreated voice %.0f %%\n", name[i], wer[i], base[i]; bad = 1 }
        exit bad
    }'
