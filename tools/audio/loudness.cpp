#include "audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace td::audio {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a high shelf for the head, a high-pass for the low end), derived for
// any sample rate from the analog prototypes behind the standard's 48 kHz coefficients.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double lufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : -1000.0; }

}  // namespace

Levels measure(const std::vector<float>& samples, int channels, int rate) {
    Levels out;
    if (channels < 1 || rate <= 0) return out;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    out.seconds = static_cast<double>(frames) / rate;
    const int used = std::min(channels, 2);

    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    out.peak = peak > 0 ? 20.0 * std::log10(peak) : -120.0;

    // K-weighted power per frame, summed over the channels heard; mono counts on both speakers.
    const size_t block = static_cast<size_t>(std::lround(0.4 * rate));
    const size_t step = static_cast<size_t>(std::lround(0.1 * rate));
    std::vector<double> power(std::max(frames, block), 0.0);
    for (int c = 0; c < used; ++c) {
        Biquad s1 = shelf(rate), s2 = highPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            double y = s2.run(s1.run(samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)]));
            power[i] += y * y * (used == 1 ? 2.0 : 1.0);
        }
    }

    // Mean power of each block, from a running sum.
    std::vector<double> sum(power.size() + 1, 0.0);
    for (size_t i = 0; i < power.size(); ++i) sum[i + 1] = sum[i] + power[i];
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= power.size(); start += step)
        blocks.push_back((sum[start + block] - sum[start]) / static_cast<double>(block));

    auto gatedMean = [&](double gate) {
        double total = 0;
        int n = 0;
        for (double b : blocks)
            if (lufs(b) > gate) total += b, ++n;
        return n ? total / n : 0.0;
    };
    double ungated = gatedMean(-70.0);
    if (ungated <= 0) return out;
    out.loudness = lufs(gatedMean(std::max(-70.0, lufs(ungated) - 10.0)));
    return out;
}

void limit(std::vector<float>& samples, int channels, int rate, double gainDb, double ceilingDb) {
    if (channels < 1 || rate <= 0) return;
    const size_t ch = static_cast<size_t>(channels);
    const size_t frames = samples.size() / ch;
    const double gain = std::pow(10.0, gainDb / 20.0), ceiling = std::pow(10.0, ceilingDb / 20.0);

    // The gain each frame may have at most, then the least of it within `w` frames either side,
    // then its mean over the same span: every frame's mean includes its own minimum, so the
    // smoothed gain never lets a sample pass the ceiling.
    const size_t w = static_cast<size_t>(std::max(1L, std::lround(0.002 * rate)));
    std::vector<double> allowed(frames, 1.0);
    for (size_t i = 0; i < frames; ++i)
        for (size_t c = 0; c < ch; ++c) {
            double a = std::fabs(samples[i * ch + c]) * gain;
            if (a > ceiling) allowed[i] = std::min(allowed[i], ceiling / a);
        }
    auto span = [&](size_t i) { return std::pair{i >= w ? i - w : 0, std::min(frames - 1, i + w)}; };
    std::vector<double> least(frames);
    for (size_t i = 0; i < frames; ++i) {
        auto [lo, hi] = span(i);
        least[i] = *std::min_element(allowed.begin() + static_cast<long>(lo), allowed.begin() + static_cast<long>(hi) + 1);
    }
    std::vector<double> sum(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) sum[i + 1] = sum[i] + least[i];
    const double release = 1.0 - std::exp(-1.0 / (0.05 * rate));
    double g = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        auto [lo, hi] = span(i);
        double smooth = (sum[hi + 1] - sum[lo]) / static_cast<double>(hi + 1 - lo);
        g = std::min(smooth, g + (1.0 - g) * release);
        for (size_t c = 0; c < ch; ++c) samples[i * ch + c] = static_cast<float>(samples[i * ch + c] * gain * g);
    }
}

}  // namespace td::audio
