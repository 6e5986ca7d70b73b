// The loudness meter the renderer levels every clip with and the level check holds them to: the
// EBU's reference signals, the game's two choices (mono on both speakers, short clips as one
// block), and the limiter's promise that no sample passes the ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio/loudness.h"

namespace td::audio {
namespace {

struct Part {
    double seconds, dbfs;  // a 1 kHz sine at this peak level; below -200 is silence
};

std::vector<float> tone(const std::vector<Part>& parts, int rate, int channels) {
    std::vector<float> out;
    size_t n = 0;
    for (const Part& p : parts) {
        const double amplitude = p.dbfs < -200 ? 0.0 : std::pow(10.0, p.dbfs / 20.0);
        for (long i = 0; i < std::lround(p.seconds * rate); ++i, ++n)
            for (int c = 0; c < channels; ++c)
                out.push_back(static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 1000.0 * static_cast<double>(n) / rate)));
    }
    return out;
}

TEST(Loudness, ReadsTheReferenceSignalsAsTheStandardDoes) {
    struct Case {
        const char* name;
        std::vector<Part> parts;
        int rate, channels;
        double lufs;
    } cases[] = {
        // EBU Tech 3341, cases 1 and 2: a stereo 1 kHz tone at -23 dBFS is -23 LUFS, at any rate.
        {"reference tone, 48 kHz", {{20, -23}}, 48000, 2, -23.0},
        {"reference tone, 44.1 kHz", {{20, -33}}, 44100, 2, -33.0},
        // A mono clip plays on both speakers: it reads as that stereo tone.
        {"mono on both speakers", {{20, -23}}, 44100, 1, -23.0},
        // Cases 3 and 4: stretches well under the rest fall under the relative gate, silence
        // under the absolute one.
        {"relative gate", {{10, -36}, {60, -23}, {10, -36}}, 48000, 2, -23.0},
        {"both gates", {{10, -72}, {10, -36}, {60, -23}, {10, -36}, {10, -72}}, 48000, 2, -23.0},
        // Silent blocks do not count, so a pause does not make a line read quieter; the blocks
        // that straddle the tone's ends do: 5 s of tone fill 50 blocks' worth of 53.
        {"silence gated out", {{2, -300}, {5, -23}, {2, -300}}, 44100, 2, -23.0 + 10 * std::log10(50.0 / 53.0)},
        // A click shorter than a block is heard over one: 0.1 s of the tone reads 6 dB lower.
        {"short clip as one block", {{0.1, -23}}, 44100, 2, -23.0 + 10 * std::log10(0.25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Levels l = measure(tone(c.parts, c.rate, c.channels), c.channels, c.rate);
        EXPECT_NEAR(l.loudness, c.lufs, 0.1);
    }
}

TEST(Loudness, SilenceAndEmptyClipsReadAsTheFloor) {
    EXPECT_EQ(measure({}, 1, 44100).loudness, -70);
    EXPECT_EQ(measure(std::vector<float>(44100, 0.0f), 1, 44100).loudness, -70);
}

TEST(Limiter, RaisesTheQuietPartsByTheGainAndHoldsEveryPeakUnderTheCeiling) {
    const int rate = 44100;
    // A steady tone at -20 dBFS with a sharp burst at -2 dBFS in the middle.
    std::vector<float> samples = tone({{1, -20}, {0.05, -2}, {1, -20}}, rate, 1);
    std::vector<float> before = samples;
    limit(samples, 1, rate, 12.0, -3.0);

    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(20 * std::log10(peak), -3.0 + 1e-4);
    // Away from the burst (its gain comes back within about 50 ms) the tone is 12 dB louder.
    for (size_t i : {size_t{2000}, size_t{20000}, samples.size() - 2000}) {
        if (std::fabs(before[i]) < 0.01f) continue;
        EXPECT_NEAR(samples[i] / before[i], std::pow(10.0, 12.0 / 20.0), 0.01) << "sample " << i;
    }
}

}  // namespace
}  // namespace td::audio
