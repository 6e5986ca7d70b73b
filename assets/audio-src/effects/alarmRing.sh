# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# Alarm clock bell for the wake-up: a hammer beating fast on two little bells, one second that
# loops (the loop point falls on a beat, so it rings on without a seam).

# One strike: a bright bell tone with a metallic partial, ringing off quickly.
sox -n -r 44100 -c 1 "$work/hit.wav" synth 0.05 sine 2200 sine 3520 remix 1,2 fade q 0.001 0.05 0.04
sox -n -r 44100 -c 1 "$work/hit2.wav" synth 0.05 sine 2460 sine 3900 remix 1,2 fade q 0.001 0.05 0.04

# Twenty strikes a second, alternating bells: ten pairs make the second.
sox "$work/hit.wav" "$work/hit2.wav" "$work/pair.wav"
sox "$work/pair.wav" "$work/ring.wav" repeat 9
sox "$work/ring.wav" "$out" vol 0.7 trim 0 1.0
