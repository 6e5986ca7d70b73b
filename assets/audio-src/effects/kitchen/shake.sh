# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A pepper or salt shaker shaken over the food: a quick, even rattle of grains, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/rattle.wav" synth 2.2 whitenoise highpass 3500 lowpass 9000 tremolo 9 100 vol 0.5
sox -n -r 44100 -c 1 "$work/body.wav" synth 2.2 pinknoise band 1400 600 tremolo 9 100 vol 0.3
sox -m "$work/rattle.wav" "$work/body.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
