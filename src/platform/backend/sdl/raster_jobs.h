// Making rasters: a PNG read, or vector art rasterised at a width (through the disk cache when
// there is one), and the worker threads that do it off the frame. Surfaces only: textures are
// made on the main thread, which owns the renderer.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/art_events.h"

struct SDL_Surface;

namespace td {

class DiskRasterCache;

// (full path, raster width; 0 for a PNG, which has one raster)
using RasterKey = std::pair<std::string, int>;

struct RasterResult {
    RasterKey key;
    SDL_Surface* surface = nullptr;  // null when the file cannot be read; the error says why
    ArtEvent::Kind kind = ArtEvent::Kind::Rasterised;
    float ms = 0;
    std::string error;
    bool madeByCaller = false;  // take() made it on the calling thread, not a worker
};

// Reads or rasterises one image. Safe on any thread. A fresh raster is written to the disk cache
// (when `disk` is on and `writeBack`).
RasterResult makeRaster(const RasterKey& key, std::optional<float> aspect, DiskRasterCache* disk, bool writeBack);

class RasterWorkers {
public:
    // Rasters being made and made but not yet taken hold at most `maxBytes` between them (one
    // raster alone may be bigger): a background is several megabytes, and four workers each
    // on one would pile up more than the textures' whole budget. Rasters asked for ahead also
    // wait while that much is finished and not taken, so making ahead never outruns the uploads.
    RasterWorkers(int threads, DiskRasterCache* disk, size_t maxBytes = 8u << 20);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Queues the raster unless it is queued, being made or made and not yet taken. `urgent` ones
    // go before what was prepared ahead.
    void submit(const RasterKey& key, std::optional<float> aspect, bool urgent = false);
    bool busyWith(const RasterKey& key) const;
    // The rasters finished since the last call (the caller owns their surfaces). They still
    // count against the bound until the caller says each is done with (release), so finished
    // rasters waiting to be uploaded do not pile up beside new ones.
    std::vector<RasterResult> takeDone();
    void release(const RasterResult& r);
    // The raster now: taken from the finished ones, waited for when a worker is on it, or made on
    // the calling thread when it is still in the queue.
    RasterResult take(const RasterKey& key, std::optional<float> aspect);
    // Writes a raster made elsewhere to the disk cache in the background (takes the surface).
    void writeBack(const RasterKey& key, SDL_Surface* surface);

private:
    struct Job {
        RasterKey key;
        std::optional<float> aspect;
        SDL_Surface* toWrite = nullptr;  // a write-back job
        bool urgent = false;
    };
    void run();

    DiskRasterCache* disk_;
    size_t maxBytes_;
    size_t waitingBytes_ = 0;  // of the finished rasters not yet released
    size_t activeBytes_ = 0;   // of the rasters being made, as planned
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> queue_;
    std::map<RasterKey, size_t> active_;  // being made, and its planned bytes
    std::map<RasterKey, RasterResult> done_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace td
