# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# kind: loop
# A friendly bus engine for driving in and away: a low chugging hum with a soft putter, 1.2 s
# made to loop (the chug's rhythm divides the length, so it comes round without a bump).
sox -n -r 44100 -c 1 "$work/hum.wav" synth 1.2 sawtooth 55 sawtooth 82.5 remix 1,2 lowpass 500 vol 0.5
sox -n -r 44100 -c 1 "$work/putter.wav" synth 1.2 brownnoise synth 1.2 square amod 10 100 lowpass 700 vol 0.6
sox -m "$work/hum.wav" "$work/putter.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" tremolo 10 35
