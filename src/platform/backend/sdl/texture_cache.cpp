#include "platform/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>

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

namespace {
// A big drawing first comes out at a quarter of its width: a few milliseconds instead of tens,
// shown (under the fader's cover) until the full raster is ready.
constexpr int kPreviewFrom = 1024;
// A camera zoomed in on a background would have it rasterised at three screens' worth of pixels
// or more, most of them off the screen: one such raster would fill the whole budget.
constexpr float kMaxScreensPerRaster = 2;
}  // namespace

int rasterStep(float pixels) {
    if (!(pixels > 64)) return 64;  // also catches NaN
    if (pixels <= 512) return static_cast<int>(std::ceil(pixels / 64)) * 64;
    for (int p = 512; p < 4096; p *= 2)
        for (int quarter = 5; quarter <= 8; ++quarter)
            if (pixels <= static_cast<float>(p * quarter / 4)) return p * quarter / 4;
    return 4096;
}

int stepBelow(float pixels) {
    int step = rasterStep(pixels);
    if (static_cast<float>(step) <= pixels) return step;
    // rasterStep rounds up: the step before it is the largest at or under `pixels`.
    int below = 64;
    for (int w = 64; w < step; w = rasterStep(static_cast<float>(w) + 1)) below = w;
    return below;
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
    std::optional<float> a = aspectOf(file);
    if (a) need = std::max(need, std::fabs(pixels.y) * *a);
    int width = rasterStep(need);
    if (a && *a > 0 && screen_.x > 0 && screen_.y > 0) {
        // The widest step whose raster holds no more than the cap (width * width / aspect pixels).
        float most = std::sqrt(kMaxScreensPerRaster * screen_.x * screen_.y * *a);
        if (static_cast<float>(width) > most) width = std::max(64, stepBelow(most));
    }
    return {file, width};
}

void TextureCache::note(ArtEvent::Kind kind, const RasterKey& key, int w, int h, float ms, bool main) {
    if (log_) log_->push_back({kind, key.first, w, h, ms, main});
}

void TextureCache::evict(std::map<RasterKey, Entry>::iterator it) {
    note(ArtEvent::Kind::Evicted, it->first, 0, 0, 0, true);
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    lru_.erase(it->second.lru);
    textures_.erase(it);
}

void TextureCache::makeRoom(size_t bytes, uint64_t keepFrom) {
    while (bytes_ + bytes > options_.budgetBytes && !lru_.empty()) {
        auto it = textures_.find(lru_.front());
        if (it == textures_.end()) {
            lru_.pop_front();
            continue;
        }
        if (it->second.lastUsed >= keepFrom) break;  // the rest is all too recent
        evict(it);
    }
}

void TextureCache::dropPreviews(const RasterKey& full) {
    for (auto it = textures_.lower_bound({full.first, INT_MIN}); it != textures_.end() && it->first.first == full.first;) {
        if (it->first.second * 4 <= full.second && it->second.drawnIn != frame_) {
            bytes_ -= it->second.bytes;
            SDL_DestroyTexture(it->second.texture);
            lru_.erase(it->second.lru);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::touch(Entry& e, const RasterKey& key, bool drawn) {
    if (drawn && e.drawnIn != frame_) {
        e.drawnIn = frame_;
        drawingBytes_ += e.bytes;
    }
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
    size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // Before the texture exists, so the old and the new never sit side by side. Mid-frame, what
    // the last frame drew is most likely still to come in this one: it stays.
    makeRoom(bytes, frame_ - 1);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, r.surface);
    SDL_FreeSurface(r.surface);
    if (!tex) {
        if (failed_.insert(key.first).second) log::warn("cannot make a texture of " + key.first + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (!onMainThread) note(ArtEvent::Kind::Uploaded, key, w, h, msSince(t0), true);
    if (key.second >= kPreviewFrom) dropPreviews(key);
    Entry e;
    e.texture = tex;
    e.bytes = bytes;
    e.lastUsed = frame_;
    e.lru = lru_.insert(lru_.end(), key);
    bytes_ += e.bytes;
    return textures_.emplace(key, e).first->second.texture;
}

void TextureCache::submitWithPreview(const RasterKey& key, std::optional<float> aspect, bool urgent) {
    bool shownBefore = textures_.lower_bound({key.first, INT_MIN}) != textures_.end() &&
                       textures_.lower_bound({key.first, INT_MIN})->first.first == key.first;
    // A raster kept on disk decodes quickly enough without one.
    auto onDisk = [&] {
        std::error_code ec;
        std::string kept = disk_->entryPath(key.first, key.second);
        return !kept.empty() && std::filesystem::exists(kept, ec);
    };
    if (key.second >= kPreviewFrom && !shownBefore && !workers_->busyWith(key) && !onDisk()) {
        RasterKey preview{key.first, rasterStep(static_cast<float>(key.second) / 4)};
        workers_->submit(key, aspect, urgent);
        workers_->submit(preview, aspect, true);  // in front of the full one
        return;
    }
    workers_->submit(key, aspect, urgent);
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
    touch(*best, bestKey, true);
    return best->texture;
}

SDL_Texture* TextureCache::get(const std::string& file, Vec2 pixels, bool mayWait) {
    if (failed_.count(file)) return nullptr;
    RasterKey key = keyFor(file, pixels);
    if (auto it = textures_.find(key); it != textures_.end()) {
        touch(it->second, key, true);
        return it->second.texture;
    }
    SDL_Texture* tex = miss(key, mayWait);
    if (auto it = textures_.find(key); tex && it != textures_.end() && it->second.texture == tex) touch(it->second, key, true);
    return tex;
}

SDL_Texture* TextureCache::miss(const RasterKey& key, bool mayWait) {
    const std::string& file = key.first;
    std::optional<float> aspect = key.second ? aspectOf(file) : std::nullopt;
    if (workers_) {
        for (RasterResult& d : workers_->takeDone()) ready_.push_back(std::move(d));
        for (auto it = ready_.begin(); it != ready_.end(); ++it)
            if (it->key == key) {
                RasterResult r = std::move(*it);
                ready_.erase(it);
                workers_->release(r);
                return install(std::move(r), false);
            }
        // A smaller raster of the same picture made meanwhile (its quick preview) shows while
        // the full one is still being made.
        for (auto it = ready_.begin(); it != ready_.end();)
            if (it->key.first == file && workers_->busyWith(key)) {
                RasterResult r = std::move(*it);
                it = ready_.erase(it);
                workers_->release(r);
                install(std::move(r), false);
            } else {
                ++it;
            }
        if (!mayWait) {
            submitWithPreview(key, aspect, true);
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
        bool queued = false;
        for (auto& q : queued_) queued = queued || q.first == key;
        if (!queued) queued_.emplace_back(key, aspect);
        return fallback(file);
    }
    return install(makeRaster(key, aspect, disk_.get(), true), true);
}

void TextureCache::prepare(const std::vector<std::pair<std::string, Vec2>>& wanted) {
    size_t room = options_.budgetBytes > drawnBytes_ ? options_.budgetBytes - drawnBytes_ : 0;
    size_t planned = 0;
    for (const auto& [file, pixels] : wanted) {
        if (failed_.count(file)) continue;
        RasterKey key = keyFor(file, pixels);
        if (auto it = textures_.find(key); it != textures_.end()) {
            if (it->second.drawnIn + 1 < frame_) planned += it->second.bytes;  // not counted in the room yet
            touch(it->second, key, false);  // wanted again soon: not the next to go
            continue;
        }
        std::optional<float> aspect = key.second ? aspectOf(file) : std::nullopt;
        // The raster's size is known before it is made: width by the step, height by the aspect.
        size_t bytes = 0;
        if (key.second && aspect && *aspect > 0)
            bytes = static_cast<size_t>(key.second) * static_cast<size_t>(std::lround(static_cast<float>(key.second) / *aspect)) * 4;
        if (planned + bytes > room) continue;
        planned += bytes;
        if (workers_) {
            submitWithPreview(key, aspect, false);
            continue;
        }
        bool queued = false;
        for (auto& q : queued_) queued = queued || q.first == key;
        if (!queued) queued_.emplace_back(key, aspect);
    }
}

void TextureCache::endFrame(bool covered) {
    if (std::string why = disk_->takeWriteError(); !why.empty()) log::warn(why);
    if (workers_) {
        for (RasterResult& d : workers_->takeDone()) ready_.push_back(std::move(d));
        auto t0 = std::chrono::steady_clock::now();
        size_t n = 0;
        // At least one a frame, then as many as the upload budget allows.
        while (n < ready_.size() && (n == 0 || msSince(t0) < options_.uploadMsPerFrame)) {
            workers_->release(ready_[n]);
            install(std::move(ready_[n++]), false);
        }
        ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        int made = 0;
        int most = covered ? options_.preparedPerCoveredFrame : options_.preparedPerFrame;
        while (!queued_.empty() && made < most) {
            auto [key, aspect] = queued_.front();
            queued_.erase(queued_.begin());
            if (textures_.count(key)) continue;
            install(makeRaster(key, aspect, disk_.get(), true), true);
            ++made;
        }
    }
    // Over budget after all: what this frame did not use goes. A frame that drew more than the
    // budget keeps it all, until a later frame no longer draws some of it.
    makeRoom(0, frame_);
    ++frame_;
    drawnBytes_ = drawingBytes_;
    drawingBytes_ = 0;
}

}  // namespace td
