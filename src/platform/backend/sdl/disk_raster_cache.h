// Rasters of vector art kept on disk between runs, by the drawing's content and the raster width,
// so a second start decodes a PNG instead of rasterising. A changed drawing has another content
// hash and so misses; a file that does not decode to a raster of the expected size is ignored
// and replaced. Writes go to a temporary file renamed into place, so a crash never leaves half a
// file under a real name. Safe to use from several threads.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct SDL_Surface;

namespace td {

class DiskRasterCache {
public:
    // `dir` "" turns the cache off.
    explicit DiskRasterCache(std::string dir) : dir_(std::move(dir)) {}
    // $XDG_CACHE_HOME/tinyday, else ~/.cache/tinyday; "" when neither is known.
    static std::string defaultDir();

    bool enabled() const { return !dir_.empty(); }
    const std::string& dir() const { return dir_; }
    // The raster of `file` at `width`, or null when there is none or it is damaged. `aspect` is the
    // drawing's width over height when known: the raster's height must match it.
    SDL_Surface* read(const std::string& file, int width, std::optional<float> aspect);
    // Stores a copy of the raster; false when it could not be written.
    bool write(const std::string& file, int width, SDL_Surface* raster);
    // Why writing failed, once: "" when it never did or was already told. Workers write, so the
    // main thread asks and logs it.
    std::string takeWriteError();
    // Where the raster of `file` at `width` lives; "" when the file cannot be read.
    std::string entryPath(const std::string& file, int width);

private:
    std::optional<uint64_t> contentHash(const std::string& file);

    std::string dir_;
    std::mutex mutex_;
    std::map<std::string, uint64_t> hashes_;
    bool failed_ = false, told_ = false;
    std::string writeError_;
};

}  // namespace td
