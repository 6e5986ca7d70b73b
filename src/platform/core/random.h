// The game's one source of randomness, seedable so tests and scripted runs repeat exactly.
#pragma once
#include <cstdint>
#include <random>

namespace td {

class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }
    // Uniform integer in [min, max); returns min when the range is empty.
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    // Uniform float in [min, max].
    float range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(engine_);
    }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace td
