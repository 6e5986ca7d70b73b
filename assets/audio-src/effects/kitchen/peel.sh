# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A peeler scraping along a potato: rough, rhythmic scrapes, 1.6 s, loopable.
sox -n -r 44100 -c 1 "$work/scrape.wav" synth 1.8 pinknoise band 3000 1800 tremolo 4 90 vol 0.7
sox -n -r 44100 -c 1 "$work/grit.wav" synth 1.8 whitenoise highpass 5000 tremolo 23 70 vol 0.2
sox -m "$work/scrape.wav" "$work/grit.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.6 fade h 0.03 1.6 0.03
