// The engine's services, reached by scripts through td::engine(). One engine runs at a time;
// tests make their own.
#pragma once
#include <functional>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/assets.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/routine/routine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/services.h"
#include "platform/store/settings.h"

namespace td {

// A full-screen cover drawn over everything, the UI included (the screen fader's).
struct ScreenOverlay {
    std::string image;  // asset path; "" draws a plain quad
    Color color{0, 0, 0, 0};  // alpha 0 draws nothing
};

struct Engine {
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time time;
    Random random;
    Input input;
    SceneManager scenes;  // each scene holds its own tweens and routines
    Services services;
    Settings settings;
    Device device;
    Audio audio;
    Assets assets;
    Vec2 screenSize{1280, 720};  // pixels of the window or the offscreen target
    // Runs right after the input is read each tick (the UI layer presses and clicks buttons here).
    std::function<void(Engine&)> onInput;
    ScreenOverlay overlay;
    // The web client; none in a bare engine (tests), which is as good as being offline.
    std::unique_ptr<net::Http> http;
    // A scene that knows which scene comes next (the loading screen) names it here, so its art
    // can be made ready before it shows. Set by the app; may be empty.
    std::function<void(const std::string& sceneName)> prepareScene;

    // One fixed tick of `step` real seconds: input, finished web requests, touch dispatch,
    // updates, physics, tweens, routines, animators and particles, destruction, then a pending
    // scene load.
    void tick(float step = kTickSeconds);
};

// The running engine (the last one constructed and not yet destroyed).
Engine& engine();
bool hasEngine();

}  // namespace td
