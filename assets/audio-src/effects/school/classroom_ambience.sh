# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A sunny classroom, for looping quietly under the scene: the hush of the room and birds outside
# the window, a chirp now and then. 8 s.
sox -n -r 44100 -c 1 "$work/room.wav" synth 8 brownnoise lowpass 500 vol 0.06
sox -n -r 44100 -c 1 "$work/chirp.wav" synth 0.09 sine 3200-4200 fade q 0.005 0.09 0.04 vol 0.25
sox -n -r 44100 -c 1 "$work/chirp2.wav" synth 0.07 sine 3800-3000 fade q 0.005 0.07 0.03 vol 0.2
sox "$work/chirp.wav" "$work/chirp2.wav" "$work/chirp.wav" "$work/bird.wav"
sox "$work/bird.wav" "$work/bird1.wav" pad 1.3 0
sox "$work/bird.wav" "$work/bird2.wav" pad 5.1 0
sox "$work/chirp2.wav" "$work/bird3.wav" pad 3.4 0
sox -m "$work/room.wav" "$work/bird1.wav" "$work/bird2.wav" "$work/bird3.wav" "$out" trim 0 8
