// Game clock. One tick is 1/60 s of game time scaled by the game speed; real-time waits and
// the fader use the unscaled step so pauses (speed 0) and fast rides (speed 3) do not change them.
#pragma once
#include <cstdint>

namespace td {

constexpr float kTickSeconds = 1.0f / 60.0f;

struct Time {
    float timeScale = 1;          // the game speed
    float deltaTime = 0;          // this tick's game-time step (unscaled step x timeScale)
    float unscaledDeltaTime = 0;  // this tick's real-time step
    double time = 0;              // game time since start
    double realtime = 0;          // real time since start
    uint64_t frameCount = 0;

    void advance(float unscaledStep) {
        unscaledDeltaTime = unscaledStep;
        deltaTime = unscaledStep * timeScale;
        time += deltaTime;
        realtime += unscaledStep;
        ++frameCount;
    }
};

}  // namespace td
