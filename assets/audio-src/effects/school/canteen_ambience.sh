# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A busy, friendly lunch hall, for looping quietly: the murmur of voices and the clink of plates
# and spoons here and there. 8 s.
sox -n -r 44100 -c 1 "$work/murmur.wav" synth 8 pinknoise bandpass 450 300 tremolo 3.1 40 tremolo 1.7 30 vol 0.09
sox -n -r 44100 -c 1 "$work/clink.wav" synth 0.25 sine 2600 sine 3900 remix 1v0.5,2v0.3 fade q 0.002 0.25 0.23 vol 0.22
sox -n -r 44100 -c 1 "$work/clink2.wav" synth 0.2 sine 3300 sine 4700 remix 1v0.5,2v0.3 fade q 0.002 0.2 0.18 vol 0.16
sox "$work/clink.wav" "$work/c1.wav" pad 0.9 0
sox "$work/clink2.wav" "$work/c2.wav" pad 3.2 0
sox "$work/clink.wav" "$work/c3.wav" pad 5.6 0
sox "$work/clink2.wav" "$work/c4.wav" pad 6.9 0
sox -m "$work/murmur.wav" "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/c4.wav" "$out" trim 0 8
