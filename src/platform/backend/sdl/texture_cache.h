// Image textures by file. PNGs load once; SVGs are rasterised once per size step, so a sprite that
// grows in an animation moves between a few cached rasters instead of re-rasterising every frame.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace td {

// The raster width for an image that shows `pixels` wide: steps of 64 up to 256, then half
// powers of two (384, 512, 768, ...), capped at 4096.
int rasterStep(float pixels);

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `file` (absolute path) shown about `pixels` big, or null when it cannot be
    // loaded: that is logged once per file and the image is simply not drawn.
    SDL_Texture* get(const std::string& file, Vec2 pixels);
    // Drops rasters no frame has used for a while.
    void endFrame();
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* load(const std::string& file, int width, bool svg);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, Entry> textures_;  // (file, raster width; 0 for PNG)
    std::map<std::string, float> aspect_;                    // SVG width / height, once seen
    std::set<std::string> failed_;
    uint64_t frame_ = 0;
};

}  // namespace td
