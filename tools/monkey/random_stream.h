// The monkey's hands: a seeded stream of what a small child does to a touch screen. Taps, drags,
// holds, presses of several seconds, buttons hit at random, the Back key and pauses, each run on
// the game at once and counted.
#pragma once
#include <cstdint>
#include <random>

namespace td {

class App;

namespace monkey {

struct Counts {
    long touches = 0;  // gestures: taps, drags, holds, long presses and button presses
    long backKeys = 0;
    long waits = 0;
    long ticks = 0;
};

class RandomStream {
public:
    RandomStream(App& app, uint64_t seed) : app_(app), rng_(seed) {}
    // Does `actions` things to whatever scene is running, scene changes and all.
    void run(int actions, Counts& counts);
    bool verbose = false;  // tells each action on stderr, to follow a failure step by step

private:
    void tick(Counts& counts, int n = 1);
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    struct Point {
        float x, y;
    };
    Point anywhere();
    bool pressSomeButton(Counts& counts);
    void tell(const char* what, Point a, Point b = {0, 0});

    App& app_;
    std::mt19937_64 rng_;
};

}  // namespace monkey
}  // namespace td
