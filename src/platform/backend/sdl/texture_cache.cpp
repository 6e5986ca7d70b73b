#include "platform/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace td {

namespace {
constexpr uint64_t kKeepFrames = 300;  // about five seconds unused before a raster goes

bool isSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}
}  // namespace

int rasterStep(float pixels) {
    if (!(pixels > 64)) return 64;  // also catches NaN
    if (pixels <= 256) return static_cast<int>(std::ceil(pixels / 64)) * 64;
    for (int p = 256; p < 4096; p *= 2) {
        if (pixels <= p * 1.5f) return p * 3 / 2;
        if (pixels <= p * 2) return p * 2;
    }
    return 4096;
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::load(const std::string& file, int width, bool svg) {
    SDL_Surface* surface = nullptr;
    if (svg) {
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, width, 0);  // height follows the drawing's aspect
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        if (failed_.insert(file).second) log::warn("cannot load the image " + file + ": " + IMG_GetError());
        return nullptr;
    }
    if (svg) aspect_[file] = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) {
        if (failed_.insert(file).second) log::warn("cannot make a texture of " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

SDL_Texture* TextureCache::get(const std::string& file, Vec2 pixels) {
    if (failed_.count(file)) return nullptr;
    bool svg = isSvg(file);
    int width = 0;
    if (svg) {
        // A sprite stretched taller than its drawing needs the width that gives it that height.
        float need = std::fabs(pixels.x);
        if (auto a = aspect_.find(file); a != aspect_.end()) need = std::max(need, std::fabs(pixels.y) * a->second);
        width = rasterStep(need);
    }
    auto key = std::make_pair(file, width);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        SDL_Texture* tex = load(file, width, svg);
        if (!tex) return nullptr;
        it = textures_.emplace(key, Entry{tex, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextureCache::endFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // PNGs have one raster: they stay.
        if (it->first.second != 0 && frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace td
