# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Soft soapy lather: a squishy, bubbly rub with little pops of foam, 1.6 s, loopable. Played
# while the soap goes round the face or the feet.
sox -n -r 44100 -c 1 "$work/squish.wav" synth 1.8 pinknoise band 1100 700 tremolo 7 85 vol 0.5
sox -n -r 44100 -c 1 "$work/pop1.wav" synth 0.05 sine 1800 fade q 0.002 0.05 0.04 vol 0.25 pad 0.3
sox -n -r 44100 -c 1 "$work/pop2.wav" synth 0.05 sine 2300 fade q 0.002 0.05 0.04 vol 0.2 pad 0.85
sox -n -r 44100 -c 1 "$work/pop3.wav" synth 0.05 sine 1500 fade q 0.002 0.05 0.04 vol 0.25 pad 1.3
sox -m "$work/squish.wav" "$work/pop1.wav" "$work/pop2.wav" "$work/pop3.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 1.6 fade h 0.02 1.6 0.02
