// Loudness of a clip as a listener hears it: ITU-R BS.1770 integrated loudness (K-weighting,
// 400 ms blocks stepping by 100 ms, the absolute gate at -70 LUFS and the relative one 10 LU under
// the ungated mean), in LUFS.
//
// Two choices for game clips, both made here so the renderer and the check agree:
//  - a mono clip plays on both speakers, so it counts as two equal channels (3 dB over the same
//    samples read as one channel);
//  - a clip shorter than one block is measured as one block padded with silence: the ear sums a
//    short sound over about that time, so a 0.1 s click reads quieter than its waveform.
#pragma once
#include <vector>

namespace td::audio {

struct Levels {
    double loudness = -70;  // LUFS; -70 (the absolute gate) when nothing passes it
    double peak = -120;     // sample peak, dBFS
    double seconds = 0;
};

// `samples` interleaved, `channels` of them per frame, at `rate` frames a second. Only the first
// two channels count (the game's clips are mono or stereo).
Levels measure(const std::vector<float>& samples, int channels, int rate);

// Turns `samples` up by `gainDb` with no sample above `ceilingDb`: a look-ahead limiter whose gain
// dips smoothly (over about 2 ms) before a peak and comes back over about 50 ms, so it holds the
// odd peak of a line without pumping the rest of it.
void limit(std::vector<float>& samples, int channels, int rate, double gainDb, double ceilingDb);

}  // namespace td::audio
