// Paints a frame with an SDL renderer: builds the draw list and turns it into SDL_RenderGeometry
// calls, merging neighbours that share a texture. The window and the headless backend both use it.
#pragma once
#include <memory>
#include <vector>

#include "platform/backend/sdl/texture_cache.h"
#include "platform/render/art_events.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace td {

struct Engine;
class TextureCache;
class TextCache;
class ShaderWarmup;

class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer, TextureCacheOptions textures = {});
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears and draws the whole frame for engine.screenSize (does not present it). A frame that
    // is not `complete` may leave out art still being made while the screen is mostly covered;
    // screenshots are complete.
    void paint(Engine& engine, bool complete = false);
    const DrawList& lastList() const { return list_; }
    // Has the images made ahead of their first use.
    void prepare(const Engine& engine, const std::vector<ArtRequest>& requests);
    TextureCache& textures() { return *textures_; }
    const TextureCache& textures() const { return *textures_; }
    void setLog(std::vector<ArtEvent>* log);
    // While the driver still readies its shaders, frames leave out what would make it compile
    // now (shader_warmup.h). Null when it is done.
    void setWarmup(const ShaderWarmup* warmup) { warmup_ = warmup; }

private:
    void flush();
    void drawText(const TextRun& run);

    SDL_Renderer* renderer_;
    // SDL's software triangle filler goes wrong on big triangles (texture coordinates wrap and
    // it can read past the texture); it gets its triangles cut small.
    bool smallTriangles_ = false;
    const ShaderWarmup* warmup_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    DrawList list_;
    // The batch being gathered: vertices and indices of neighbouring commands with one texture.
    struct Batch;
    std::unique_ptr<Batch> batch_;
};

}  // namespace td
