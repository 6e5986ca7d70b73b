// What the app needs from a backend: events in, a drawn frame out, screenshots and sound.
// Two exist: the SDL window and the headless one (offscreen drawing, silent audio).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/render/art_events.h"

namespace td {

struct Engine;

struct BackendOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Tiny Day";
    // Headless: draw every frame offscreen (for frame statistics), not only for screenshots.
    bool drawEveryFrame = false;
    // Rasters of vector art kept between runs; "" keeps none.
    std::string rasterCacheDir;
    size_t textureBudgetBytes = 16u << 20;  // a scene drawn at 1280x720 and most of the next
    // A window frame waits until the GPU has finished it, so a measured frame holds its own
    // drawing cost (frame statistics), not the last frame's.
    bool finishEachFrame = false;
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
    // Makes these images ahead of their first use (a scene about to show).
    virtual void prepareArt(const Engine&, const std::vector<ArtRequest>&) {}
    // What the backend does with images is appended to `log` while it is set.
    virtual void setArtLog(std::vector<ArtEvent>*) {}
    // Bytes of image textures held now, and of those the last frame drew.
    virtual size_t textureBytes() const { return 0; }
    virtual size_t drawnTextureBytes() const { return 0; }
    // True when render() draws (a window, or headless with drawEveryFrame).
    virtual bool drawsFrames() const = 0;
};

std::unique_ptr<Backend> createBackend(const BackendOptions& options, std::string& error);
// Where rasters are kept between runs: $XDG_CACHE_HOME/tinyday, else ~/.cache/tinyday.
std::string defaultRasterCacheDir();

}  // namespace td
