/*
 * Makes images on background threads within a memory bound, and on the calling thread when one is
 * needed at once. A request goes from the queue to the active map while it is made, then to the
 * finished map, where takeDone or take collects it. One mutex guards all of this state and is
 * released during the slow decoding and disk work. Workers sleep on wake_ until a job may start;
 * take sleeps on finished_ until a raster under way is ready. Results from takeDone count against
 * the bound until release is called for them.
 */
#include "platform/backend/sdl/raster_jobs.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/backend/sdl/disk_raster_cache.h"
#include "platform/backend/sdl/svg_raster.h"


namespace td {

namespace {
float msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

RasterResult makeRaster(const RasterKey& key, std::optional<float> aspect, DiskRasterCache* disk, bool writeBack) {
    auto t0 = std::chrono::steady_clock::now();
    RasterResult r;
    r.key = key;
    const auto& [file, width] = key;
    if (width == 0) {
        r.kind = ArtEvent::Kind::Loaded;
        r.surface = IMG_Load(file.c_str());
    } else {
        // A raster kept on disk saves the rasterising; a miss falls through to the vector file.
        if (disk && disk->enabled()) r.surface = disk->read(file, width, aspect);
        if (r.surface) {
            r.kind = ArtEvent::Kind::Decoded;
        } else {
            r.kind = ArtEvent::Kind::Rasterised;
            r.surface = rasteriseSvgFile(file, width);
            if (r.surface && writeBack && disk && disk->enabled()) disk->write(file, width, r.surface);
        }
    }
    // A surface without pixels is treated as a failed load, so a non-null surface in a result has
    // a positive size.
    if (r.surface && (r.surface->w <= 0 || r.surface->h <= 0)) {
        SDL_FreeSurface(r.surface);
        r.surface = nullptr;
    }
    // SDL keeps its error text per thread, so it has to be picked up here, on the thread that did
    // the loading.
    if (!r.surface) r.error = IMG_GetError();
    r.ms = msSince(t0);
    return r;
}

namespace {
size_t bytesOf(const SDL_Surface* s) { return s ? static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4 : 0; }
// What a raster will take before it is made: its width by the height the aspect gives (square
// when unknown). A PNG's size is not known before it is read: it counts as small.
size_t plannedBytes(const RasterKey& key, std::optional<float> aspect) {
    // At width 400 with aspect 2 this plans 400 * 200 * 4 = 320000 bytes, and 640000 with no
    // aspect. Width 0, a PNG, plans 0.
    size_t w = static_cast<size_t>(std::max(0, key.second));
    float a = aspect && *aspect > 0 ? *aspect : 1.0f;
    return w * static_cast<size_t>(std::ceil(static_cast<float>(w) / a)) * 4;
}
}  // namespace

RasterWorkers::RasterWorkers(int threads, DiskRasterCache* disk, size_t maxBytes) : disk_(disk), maxBytes_(maxBytes) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker between testing its wait condition and falling
        // asleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    // Once the threads are joined nothing else touches the queue. Jobs still in it are dropped,
    // and the surfaces held by pending writes and by uncollected results are freed here.
    for (Job& j : queue_)
        if (j.toWrite) SDL_FreeSurface(j.toWrite);
    for (auto& [k, r] : done_)
        if (r.surface) SDL_FreeSurface(r.surface);
}

void RasterWorkers::submit(const RasterKey& key, std::optional<float> aspect, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        if (active_.count(key) || done_.count(key)) return;
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (!it->toWrite && it->key == key) {
                if (urgent && it != queue_.begin()) {
                    // An urgent request for something already queued moves the existing job to the
                    // front instead of adding a second one. Among urgent jobs the latest goes
                    // first.
                    Job j = std::move(*it);
                    j.urgent = true;
                    queue_.erase(it);
                    queue_.push_front(std::move(j));
                }
                break;
            }
        if (std::none_of(queue_.begin(), queue_.end(), [&](const Job& j) { return !j.toWrite && j.key == key; })) {
            if (urgent) queue_.push_front({key, aspect, nullptr, true});
            else queue_.push_back({key, aspect, nullptr, false});
        }
    }
    wake_.notify_all();
}

bool RasterWorkers::busyWith(const RasterKey& key) const {
    std::lock_guard lock(mutex_);
    if (active_.count(key) || done_.count(key)) return true;
    // Pending disk writes do not count, since no raster will come out of them.
    for (const Job& j : queue_)
        if (!j.toWrite && j.key == key) return true;
    return false;
}

std::vector<RasterResult> RasterWorkers::takeDone() {
    std::lock_guard lock(mutex_);
    std::vector<RasterResult> out;
    out.reserve(done_.size());
    // Results come out in key order, not in the order they were finished.
    for (auto& [k, r] : done_) out.push_back(std::move(r));
    done_.clear();
    return out;
}

void RasterWorkers::release(const RasterResult& r) {
    {
        std::lock_guard lock(mutex_);
        // The size is read from the surface, so call this before freeing it. Results from take
        // must not be released: their bytes were already subtracted there or were not counted. The
        // min keeps the unsigned total from wrapping below zero.
        waitingBytes_ -= std::min(waitingBytes_, bytesOf(r.surface));
    }
    wake_.notify_all();
}

RasterResult RasterWorkers::take(const RasterKey& key, std::optional<float> aspect) {
    std::unique_lock lock(mutex_);
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
        if (!it->toWrite && it->key == key) {
            // Taken out of the queue first, so that no worker starts on it while this thread makes
            // it.
            queue_.erase(it);
            break;
        }
    // If a worker or another caller is already making this raster, waiting for it is cheaper than
    // making it twice.
    finished_.wait(lock, [&] { return !active_.count(key); });
    if (auto it = done_.find(key); it != done_.end()) {
        RasterResult r = std::move(it->second);
        done_.erase(it);
        waitingBytes_ -= std::min(waitingBytes_, bytesOf(r.surface));
        wake_.notify_all();
        return r;
    }
    // The planned bytes are added without checking the bound: the caller needs the raster now, and
    // only the workers hold back because of it.
    size_t planned = plannedBytes(key, aspect);
    active_[key] = planned;  // made here: no worker starts it meanwhile
    activeBytes_ += planned;
    lock.unlock();
    // Made with the mutex released, so workers carry on meanwhile. Write-back is off because
    // encoding the file would keep the caller waiting; it is queued below.
    RasterResult r = makeRaster(key, aspect, disk_, false);
    r.madeByCaller = true;
    lock.lock();
    active_.erase(key);
    activeBytes_ -= planned;
    // Another thread may be waiting in take for the same key. It will find nothing finished and
    // make its own.
    finished_.notify_all();
    wake_.notify_all();
    // Only fresh rasters are worth writing: a decoded one came from the disk cache and a loaded
    // one is a PNG already.
    if (r.surface && r.kind == ArtEvent::Kind::Rasterised && disk_ && disk_->enabled()) {
        // The frame needs the pixels now; the PNG is written in the background from a copy.
        if (SDL_Surface* copy = SDL_DuplicateSurface(r.surface)) {
            queue_.push_back({key, std::nullopt, copy, false});
            wake_.notify_one();
        }
    }
    return r;
}

void RasterWorkers::writeBack(const RasterKey& key, SDL_Surface* surface) {
    if (!surface) return;
    {
        std::lock_guard lock(mutex_);
        // From here the queue owns the surface: a worker frees it after the write, or the
        // destructor does if the write has not started.
        queue_.push_back({key, std::nullopt, surface, false});
    }
    wake_.notify_one();
}

void RasterWorkers::run() {
#ifdef __linux__
    // Art made ahead must not slow the frames: on a busy machine the threads that draw them
    // (the software GL's among them) go first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Disk writes go at once. Rasters go in their order, each when it fits beside what
            // is being made and waits (or nothing else is being made); the ones asked for ahead
            // also wait while the finished ones pile up.
            auto next = [&] {
                for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                    if (it->toWrite) return it;
                    if (!it->urgent && waitingBytes_ >= maxBytes_) continue;
                    // With a bound of 8 MB, 3 MB being made and 2 MB waiting, a 4 MB raster has to
                    // wait because 9 exceeds 8. When nothing is being made it starts whatever its
                    // size, so a raster larger than the bound still gets its turn.
                    bool fits = activeBytes_ == 0 || activeBytes_ + waitingBytes_ + plannedBytes(it->key, it->aspect) <= maxBytes_;
                    return fits ? it : queue_.end();  // no overtaking: the order is the priority
                }
                return queue_.end();
            };
            wake_.wait(lock, [&] { return stopping_ || next() != queue_.end(); });
            if (stopping_) {
                SDL_TLSCleanup();  // SDL's per-thread error text: this thread is not SDL's own
                return;
            }
            // The lock has been held since the wait condition was met, so this finds a job again
            // and cannot return end().
            auto it = next();
            job = std::move(*it);
            queue_.erase(it);
            if (!job.toWrite) {
                size_t planned = plannedBytes(job.key, job.aspect);
                // Reserved before the lock is dropped, so other workers count these bytes and
                // submit sees that the key is taken.
                active_[job.key] = planned;
                activeBytes_ += planned;
            }
        }
        if (job.toWrite) {
            if (disk_) disk_->write(job.key.first, job.key.second, job.toWrite);
            SDL_FreeSurface(job.toWrite);
            continue;
        }
        RasterResult r = makeRaster(job.key, job.aspect, disk_, true);
        {
            std::lock_guard lock(mutex_);
            // The plan is replaced by the real size, and the key moves from active to done under a
            // single lock, so no other thread can see it in neither map. The planned bytes must be
            // read before the entry is erased.
            activeBytes_ -= active_[job.key];
            active_.erase(job.key);
            waitingBytes_ += bytesOf(r.surface);
            done_[job.key] = std::move(r);
        }
        finished_.notify_all();
        // The real size may be smaller than planned, so a job that did not fit before may fit now.
        wake_.notify_all();
    }
}

}  // namespace td
