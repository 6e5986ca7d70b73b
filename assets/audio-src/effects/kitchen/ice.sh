# shellcheck shell=bash disable=SC2154  # $work and $out come from the renderer
# Ice cubes tipped into a glass jar: hard little knocks and glassy clinks, 2 s, loopable.
sox -n -r 44100 -c 1 "$work/knock.wav" synth 2.2 whitenoise band 2600 1200 tremolo 8 100 tremolo 3 60 vol 0.5
sox -n -r 44100 -c 1 "$work/clink.wav" synth 2.2 sine 2350 sine 3520 tremolo 6 100 tremolo 2 100 vol 0.12
sox -m "$work/knock.wav" "$work/clink.wav" "$work/mix.wav"
sox "$work/mix.wav" "$out" trim 0.1 2.0 fade h 0.03 2.0 0.03
