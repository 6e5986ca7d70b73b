# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# "Not there": a soft, friendly two-note boop going down, never a buzzer. About 0.35 s.
sox -n -r 44100 -c 1 "$work/a.wav" synth 0.16 sine 520 sine 1040 remix 1v0.8,2v0.15 fade q 0.01 0.16 0.08
sox -n -r 44100 -c 1 "$work/b.wav" synth 0.2 sine 392 sine 784 remix 1v0.8,2v0.15 fade q 0.01 0.2 0.14
sox "$work/a.wav" "$work/b.wav" "$work/ab.wav"
sox "$work/ab.wav" "$out" lowpass 2500 reverb 20 50 20 vol 0.8
