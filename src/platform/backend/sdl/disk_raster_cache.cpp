#include "platform/backend/sdl/disk_raster_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>


namespace td {

namespace {
constexpr int kMaxSide = 8192;

uint64_t fnv1a(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

std::string DiskRasterCache::defaultDir() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/tinyday";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/tinyday";
    return {};
}

std::optional<uint64_t> DiskRasterCache::contentHash(const std::string& file) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = hashes_.find(file); it != hashes_.end()) return it->second;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The way drawings are rasterised goes into the key: rasters kept from before dashed strokes
    // were drawn as separate dashes, or before the edge pixels took the drawing's colour, are never
    // read again.
    uint64_t h = fnv1a(bytes + "\n<!-- dashes drawn apart, edge colours settled -->");
    std::lock_guard lock(mutex_);
    hashes_[file] = h;
    return h;
}

std::string DiskRasterCache::entryPath(const std::string& file, int width) {
    if (!enabled()) return {};
    std::optional<uint64_t> h = contentHash(file);
    if (!h) return {};
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%d.png", static_cast<unsigned long long>(*h), width);
    return dir_ + "/rasters/" + name;
}

SDL_Surface* DiskRasterCache::read(const std::string& file, int width, std::optional<float> aspect) {
    std::string path = entryPath(file, width);
    if (path.empty()) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    SDL_Surface* s = IMG_Load(path.c_str());
    // Only a raster of the size asked for is taken; anything else is a damaged or foreign file.
    bool good = s && s->w == width && s->h > 0 && s->h <= kMaxSide;
    if (good && aspect && *aspect > 0) {
        float expected = static_cast<float>(width) / *aspect;
        good = std::fabs(static_cast<float>(s->h) - expected) <= std::max(2.0f, expected * 0.01f);
    }
    if (!good) {
        if (s) SDL_FreeSurface(s);
        std::filesystem::remove(path, ec);
        return nullptr;
    }
    return s;
}

bool DiskRasterCache::write(const std::string& file, int width, SDL_Surface* raster) {
    std::string path = entryPath(file, width);
    if (path.empty() || !raster) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    static std::atomic<unsigned> serial{0};
    // Another run may write the same entry at the same time: each writer has a name of its own.
    std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." +
                      std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 1000003) + "." +
                      std::to_string(serial++);
    bool ok = IMG_SavePNG(raster, tmp.c_str()) == 0;
    if (ok) {
        std::filesystem::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        std::lock_guard lock(mutex_);
        if (!failed_) writeError_ = "cannot keep rasters in " + dir_ + ": " + IMG_GetError();
        failed_ = true;
    }
    return ok;
}

std::string DiskRasterCache::takeWriteError() {
    std::lock_guard lock(mutex_);
    if (!failed_ || told_) return {};
    told_ = true;
    return writeError_;
}

}  // namespace td
