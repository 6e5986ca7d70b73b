# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# The see-saw's hinge: a rubbery creak as one end goes up and a lower one as it comes down, one
# rock (2 s) made to loop while the see-saw rides.
creak() {
    local name=$1 f=$2 cents=$3
    sox -n -r 44100 -c 1 "$work/$name-s.wav" synth 0.42 sawtooth "$f" bend 0,"$cents",0.42 tremolo 38 70 \
        band 900 600 fade q 0.04 0.42 0.16 vol 0.9
}
creak up 110 500
creak down 95 -400
sox "$work/up-s.wav" "$work/up.wav" pad 0.05 0.53
sox "$work/down-s.wav" "$work/down.wav" pad 0.05 0.53
sox "$work/up.wav" "$work/down.wav" "$work/rock.wav"
# A faint floor keeps the loop's full length through the silence trim.
sox -n -r 44100 -c 1 "$work/floor.wav" synth 2.0 brownnoise vol 0.004
sox -m "$work/rock.wav" "$work/floor.wav" "$out" trim 0 2.0
