# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A sunny afternoon in the park: a light breeze, leaves, and birds chirping now and then, 8 s,
# made to loop under every playground scene.
sox -n -r 44100 -c 1 "$work/breeze.wav" synth 8 brownnoise lowpass 500 tremolo 0.25 40 vol 0.25
sox -n -r 44100 -c 1 "$work/leaves.wav" synth 8 pinknoise highpass 2500 lowpass 6000 tremolo 0.4 60 vol 0.04
# chirp NAME START: a bird's little two-note call
chirp() {
    local name=$1 start=$2 f1=$3 f2=$4
    sox -n -r 44100 -c 1 "$work/$name-1.wav" synth 0.07 sine "$f1"-"$f2" fade q 0.005 0.07 0.03 vol 0.3
    sox -n -r 44100 -c 1 "$work/$name-2.wav" synth 0.09 sine "$f2"-"$f1" fade q 0.005 0.09 0.05 vol 0.25
    sox "$work/$name-1.wav" "$work/$name-2.wav" "$work/$name-c.wav" pad 0 0.04
    sox "$work/$name-c.wav" "$work/$name-c.wav" "$work/$name.wav" pad "$start" 0
}
chirp a 0.6 3200 4200
chirp b 2.1 2800 3600
chirp c 3.9 3600 4600
chirp d 5.3 3000 3900
chirp e 6.8 3400 4400
sox -m "$work/breeze.wav" "$work/leaves.wav" "$work/a.wav" "$work/b.wav" "$work/c.wav" "$work/d.wav" "$work/e.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0 8
