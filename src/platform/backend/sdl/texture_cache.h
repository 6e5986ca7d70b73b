// Image textures by file and raster size, kept across scenes within a memory budget: a texture
// that would outgrow it first pushes out the least recently used (never one used this frame), so
// only a frame that draws more than the budget goes over it, and only until it is done. PNGs have
// one raster; SVGs are rasterised once per size step, so a sprite that grows in an animation or a
// camera zoom moves between a few cached rasters instead of re-rasterising every frame. No raster
// is bigger than a couple of screens: a picture zoomed past that is drawn a little soft instead.
//
// With worker threads, rasters asked for ahead (prepare) are made off the frame and turned into
// textures a few per frame; a miss while drawing uses another size of the same image until its own
// is ready, and a big drawing first comes as a quick quarter-width raster. Without workers
// (headless), prepared rasters are made a few per frame on the caller. Fresh rasters of vector
// art go to the disk cache, when there is one, and come back from it in later runs.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/sdl/raster_jobs.h"
#include "platform/core/math.h"
#include "platform/render/art_events.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace td {

class DiskRasterCache;
class RasterWorkers;

// The raster width for an image that shows `pixels` wide: steps of 64 up to 512, then four steps
// per doubling (640, 768, 896, 1024, 1280, ...), capped at 4096.
int rasterStep(float pixels);
// The largest step at or under `pixels` (64 at least).
int stepBelow(float pixels);

struct TextureCacheOptions {
    size_t budgetBytes = 16u << 20;
    int workers = 0;            // threads making rasters off the frame; 0 = none
    std::string diskCacheDir;   // "" = no disk cache
    float uploadMsPerFrame = 2;  // time a frame may spend turning prepared rasters into textures
    int preparedPerFrame = 2;    // without workers: prepared rasters made per frame,
    int preparedPerCoveredFrame = 64;  // and per frame while the screen is covered
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, TextureCacheOptions options = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `file` (absolute path) shown about `pixels` big, or null when it cannot be
    // loaded: that is logged once per file and the image is simply not drawn. With `mayWait` false
    // (the screen is covered) a missing raster is only queued: null or another size comes back.
    SDL_Texture* get(const std::string& file, Vec2 pixels, bool mayWait = true);
    // Asks for rasters ahead of their first use, most wanted first. What would not fit in the
    // budget beside what the last frame drew is left to be made when it is first drawn.
    void prepare(const std::vector<std::pair<std::string, Vec2>>& wanted);
    void prepare(const std::string& file, Vec2 pixels) { prepare({{file, pixels}}); }
    // Ends the frame: turns finished rasters into textures, makes prepared ones without workers
    // (more of them while the screen is `covered`), and drops the least recently used while over
    // budget.
    void endFrame(bool covered = false);
    // Events are appended here while set.
    void setLog(std::vector<ArtEvent>* log) { log_ = log; }

    size_t size() const { return textures_.size(); }
    size_t bytes() const { return bytes_; }
    // Bytes of the textures the last finished frame drew.
    size_t drawnBytes() const { return drawnBytes_; }
    RasterKey keyFor(const std::string& file, Vec2 pixels);
    // The screen's size in pixels, which caps how big a raster may be (see kMaxScreensPerRaster).
    void setScreen(Vec2 pixels) { screen_ = pixels; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        uint64_t drawnIn = 0;
        std::list<RasterKey>::iterator lru;
    };
    SDL_Texture* install(RasterResult r, bool onMainThread);
    // Evicts the least recently used textures until `bytes` more fit, but none used in frame
    // `keepFrom` or later.
    void makeRoom(size_t bytes, uint64_t keepFrom);
    void evict(std::map<RasterKey, Entry>::iterator it);
    SDL_Texture* fallback(const std::string& file);
    void submitWithPreview(const RasterKey& key, std::optional<float> aspect, bool urgent);
    void dropPreviews(const RasterKey& full);
    void touch(Entry& e, const RasterKey& key, bool drawn);
    SDL_Texture* miss(const RasterKey& key, bool mayWait);
    void note(ArtEvent::Kind kind, const RasterKey& key, int w, int h, float ms, bool main);
    std::optional<float> aspectOf(const std::string& file);

    SDL_Renderer* renderer_;
    TextureCacheOptions options_;
    std::unique_ptr<DiskRasterCache> disk_;
    std::unique_ptr<RasterWorkers> workers_;
    std::map<RasterKey, Entry> textures_;
    std::list<RasterKey> lru_;  // front = least recently used
    std::vector<RasterResult> ready_;  // made by workers, not yet textures
    std::vector<std::pair<RasterKey, std::optional<float>>> queued_;  // without workers
    std::map<std::string, float> aspect_;  // SVG width / height, once known
    std::set<std::string> failed_;
    size_t bytes_ = 0, drawingBytes_ = 0, drawnBytes_ = 0;
    uint64_t frame_ = 1;
    Vec2 screen_{};
    std::vector<ArtEvent>* log_ = nullptr;
};

}  // namespace td
