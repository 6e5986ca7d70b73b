# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Happy munching: six soft crunchy bites, a little apart, about 2 s.
for k in 1 2 3 4 5 6; do
    sox -n -r 44100 -c 1 "$work/bite$k.wav" synth 0.11 pinknoise bandpass $((900 + k * 120)) 600 fade q 0.004 0.11 0.07 vol 0.9
    sox "$work/bite$k.wav" "$work/pad$k.wav" pad 0 0.22
done
sox "$work/pad1.wav" "$work/pad2.wav" "$work/pad3.wav" "$work/pad4.wav" "$work/pad5.wav" "$work/pad6.wav" "$work/bites.wav"
sox "$work/bites.wav" "$out" lowpass 3500
