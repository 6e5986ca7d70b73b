#include "platform/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "platform/backend/sdl/disk_raster_cache.h"
#include "platform/core/log.h"
#include "platform/render/svg_size.h"

namespace td {

namespace {
bool isSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".svg";
}
float msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

int rasterStep(float pixels) {
    if (!(pixels > 64)) return 64;  // also catches NaN
    if (pixels <= 512) return static_cast<int>(std::ceil(pixels / 64)) * 64;
    for (int p = 512; p < 4096; p *= 2)
        for (int quarter = 5; quarter <= 8; ++quarter)
            if (pixels <= static_cast<float>(p * quarter / 4)) return p * quarter / 4;
    return 4096;
}

TextureCache::TextureCache(SDL_Renderer* renderer, TextureCacheOptions options)
    : renderer_(renderer), options_(std::move(options)), disk_(std::make_unique<DiskRasterCache>(options_.diskCacheDir)) {
    if (options_.workers > 0) workers_ = std::make_unique<RasterWorkers>(options_.workers, disk_.get());
}

TextureCache::~TextureCache() {
    workers_.reset();  // joins; their finished surfaces go with them
    for (RasterResult& r : ready_)
        if (r.surface) SDL_FreeSurface(r.surface);
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
}

std::optional<float> TextureCache::aspectOf(const std::string& file) {
    if (auto a = aspect_.find(file); a != aspect_.end()) return a->second;
    std::optional<float> a = svgAspectOfFile(file);
    if (a) aspect_[file] = *a;
    return a;
}

RasterKey TextureCache::keyFor(const std::string& file, Vec2 pixels) {
    if (!isSvg(file)) return {file, 0};
    // A sprite stretched taller than its drawing needs the width that gives it that height.
    float need = std::fabs(pixels.x);
    if (std::optional<float> a = aspectOf(file)) need = std::max(need, std::fabs(pixels.y) * *a);
    return {file, rasterStep(need)};
}

void TextureCache::note(ArtEvent::Kind kind, const RasterKey& key, int w, int h, float ms, bool main) {
    if (log_) log_->push_back({kind, key.first, w, h, ms, main});
}

void TextureCache::touch(Entry& e, const RasterKey& key) {
    e.lastUsed = frame_;
    lru_.erase(e.lru);
    e.lru = lru_.insert(lru_.end(), key);
}

SDL_Texture* TextureCache::install(RasterResult r, bool onMainThread) {
    const RasterKey& key = r.key;
    if (!r.surface) {
        if (failed_.insert(key.first).second) log::warn("cannot load the image " + key.first + ": " + r.error);
        return nullptr;
    }
    int w = r.surface->w, h = r.surface->h;
    note(r.kind, key, w, h, r.ms, onMainThread);
    if (key.second != 0) aspect_.emplace(key.first, static_cast<float>(w) / static_cast<float>(h));
    if (auto it = textures_.find(key); it != textures_.end()) {
        SDL_FreeSurface(r.surface);
        return it->second.texture;
    }
    auto t0 = std::chrono::steady_clock::now();
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, r.surface);
    SDL_FreeSurface(r.surface);
    if (!tex) {
        if (failed_.insert(key.first).second) log::warn("cannot make a texture of " + key.first + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (!onMainThread) note(ArtEvent::Kind::Uploaded, key, w, h, msSince(t0), true);
    Entry e;
    e.texture = tex;
    e.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    e.lastUsed = frame_;
    e.lru = lru_.insert(lru_.end(), key);
    bytes_ += e.bytes;
    return textures_.emplace(key, e).first->second.texture;
}

SDL_Texture* TextureCache::fallback(const std::string& file) {
    auto it = textures_.lower_bound({file, INT_MIN});
    Entry* best = nullptr;
    RasterKey bestKey;
    for (; it != textures_.end() && it->first.first == file; ++it) {
        best = &it->second;  // widths ascend: the last is the sharpest
        bestKey = it->first;
    }
    if (!best) return nullptr;
    touch(*best, bestKey);
    return best->texture;
}

SDL_Texture* TextureCache::get(const std::string& file, Vec2 pixels, bool mayWait) {
    if (failed_.count(file)) return nullptr;
    RasterKey key = keyFor(file, pixels);
    if (auto it = textures_.find(key); it != textures_.end()) {
        touch(it->second, key);
        return it->second.texture;
    }
    std::optional<float> aspect = key.second ? aspectOf(file) : std::nullopt;
    if (workers_) {
        for (RasterResult& d : workers_->takeDone()) ready_.push_back(std::move(d));
        for (auto it = ready_.begin(); it != ready_.end(); ++it)
            if (it->key == key) {
                RasterResult r = std::move(*it);
                ready_.erase(it);
                return install(std::move(r), false);
            }
        if (!mayWait) {
            workers_->submit(key, aspect, true);
            return fallback(file);
        }
        // Another size of the same picture shows for the few frames until its own is ready.
        if (workers_->busyWith(key) || textures_.lower_bound({file, INT_MIN}) != textures_.end()) {
            if (SDL_Texture* f = fallback(file)) {
                workers_->submit(key, aspect, true);
                return f;
            }
        }
        auto t0 = std::chrono::steady_clock::now();
        RasterResult r = workers_->take(key, aspect);
        if (r.madeByCaller) return install(std::move(r), true);
        note(ArtEvent::Kind::Waited, key, 0, 0, msSince(t0), true);
        return install(std::move(r), false);
    }
    if (!mayWait) {
        prepare(file, pixels);
        return fallback(file);
    }
    return install(makeRaster(key, aspect, disk_.get(), true), true);
}

void TextureCache::prepare(const std::string& file, Vec2 pixels) {
    if (failed_.count(file)) return;
    RasterKey key = keyFor(file, pixels);
    if (auto it = textures_.find(key); it != textures_.end()) {
        touch(it->second, key);  // wanted again soon: not the next to go
        return;
    }
    std::optional<float> aspect = key.second ? aspectOf(file) : std::nullopt;
    if (workers_) return workers_->submit(key, aspect);
    for (auto& q : queued_)
        if (q.first == key) return;
    queued_.emplace_back(key, aspect);
}

void TextureCache::finishPrepared() {
    if (workers_) {
        // Waits for everything queued: take() of each key still on a worker's list.
        for (RasterResult& d : workers_->takeDone()) ready_.push_back(std::move(d));
    }
    for (RasterResult& r : ready_) install(std::move(r), false);
    ready_.clear();
    for (auto& [key, aspect] : queued_)
        if (!textures_.count(key)) install(makeRaster(key, aspect, disk_.get(), true), true);
    queued_.clear();
}

void TextureCache::endFrame() {
    if (workers_) {
        for (RasterResult& d : workers_->takeDone()) ready_.push_back(std::move(d));
        auto t0 = std::chrono::steady_clock::now();
        size_t n = 0;
        // At least one a frame, then as many as the upload budget allows.
        while (n < ready_.size() && (n == 0 || msSince(t0) < options_.uploadMsPerFrame)) install(std::move(ready_[n++]), false);
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        int made = 0;
        while (!queued_.empty() && made < options_.preparedPerFrame) {
            auto [key, aspect] = queued_.front();
            queued_.erase(queued_.begin());
            if (textures_.count(key)) continue;
            install(makeRaster(key, aspect, disk_.get(), true), true);
            ++made;
        }
    }
    // Over budget: the least recently drawn go, but nothing this frame drew.
    while (bytes_ > options_.budgetBytes && !lru_.empty()) {
        auto it = textures_.find(lru_.front());
        if (it == textures_.end()) {
            lru_.pop_front();
            continue;
        }
        if (it->second.lastUsed >= frame_) break;
        note(ArtEvent::Kind::Evicted, it->first, 0, 0, 0, true);
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        lru_.pop_front();
        textures_.erase(it);
    }
    ++frame_;
}

}  // namespace td
