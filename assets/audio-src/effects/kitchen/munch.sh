# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A child taking a bite and chewing: three soft, crunchy munches.
sox -n -r 44100 -c 1 "$work/bite.wav" synth 0.14 brownnoise band 900 600 tremolo 20 60 fade q 0.01 0.14 0.1 vol 0.9
sox "$work/bite.wav" "$work/gap.wav" pad 0 0.16
sox "$work/gap.wav" "$work/gap.wav" "$work/bite.wav" "$out"
