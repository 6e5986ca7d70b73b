# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# A cartoon spring "boi-oing": a low sine that leaps up and wobbles back down, with a soft thump
# under it, about 0.6 s. The horse's spring and the trampoline's mat.
sox -n -r 44100 -c 1 "$work/tone.wav" synth 0.62 sine 190 bend 0,1000,0.07 0.07,-700,0.2 0.27,250,0.1 0.37,-450,0.25 \
    fade q 0.005 0.62 0.35 vol 0.8
sox -n -r 44100 -c 1 "$work/over.wav" synth 0.62 sine 380 bend 0,1000,0.07 0.07,-700,0.2 0.27,250,0.1 0.37,-450,0.25 \
    fade q 0.005 0.62 0.3 vol 0.22
sox -n -r 44100 -c 1 "$work/thump.wav" synth 0.09 sine 90 fade q 0.002 0.09 0.08 vol 0.7
sox -m "$work/tone.wav" "$work/over.wav" "$work/thump.wav" "$out"
