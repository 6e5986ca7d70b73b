// What the app needs from a backend: events in, a drawn frame out, screenshots and sound.
// Two exist: the SDL window and the headless one (offscreen drawing, silent audio).
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/math.h"

namespace td {

struct Engine;

struct BackendOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Tiny Day";
};

class Backend {
public:
    virtual ~Backend() = default;
    // Moves window and input events into engine.input (touch, mouse, Back key). False once the
    // player closed the window.
    virtual bool pollEvents(Engine& engine) = 0;
    // Draws the running scene, the kept objects and the screen overlay, and shows the frame.
    virtual void render(Engine& engine) = 0;
    // Draws a frame offscreen (or reads the window) and writes it as PNG. False on failure.
    virtual bool screenshot(Engine& engine, const std::string& pngPath) = 0;
    virtual AudioBackend& audio() = 0;
    virtual Vec2 screenSize() const = 0;
    // Lends the engine what only this backend's host has (the browser: its storage for the
    // settings, its way of opening addresses, each scene's files fetched before it loads).
    // Called once, before the first scene loads.
    virtual void attach(Engine& /*engine*/) {}
};

std::unique_ptr<Backend> createBackend(const BackendOptions& options, std::string& error);

}  // namespace td
