/*
 * Keeps the raw list body and the decoded icons as files under one folder, and judges their age by
 * the file's modification time. open() must run first: until it has set dir_, and whenever the
 * folder is missing or cannot be made, dir_ is empty, reads find nothing and writes are refused.
 * Icons are named by a hash of their address, so a record with a new image address gets a new
 * file.
 */
#include "services/promo/promo_cache.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/image/image_codec.h"

namespace td::promo {

namespace fs = std::filesystem;

namespace {
constexpr const char* kList = "list.json";

std::string hexHash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a: a stable name for an address, not a secret
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing zero. The names must come out the same in every run, so a
    // change to the hash leaves the icons already kept unfound.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}
}  // namespace

void PromoCache::open(const std::string& dataDir, double maxAgeSeconds) {
    dir_ = dataDir.empty() ? std::string() : (fs::path(dataDir) / "promo").string();
    maxAge_ = maxAgeSeconds;
    if (dir_.empty()) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        log::warn("promo: cannot make " + dir_ + ": " + ec.message() + "; nothing is kept for offline use");
        dir_.clear();
    }
}

// A file that is missing or cannot be queried counts as stale. The limit itself is excluded: with
// a maximum age of 0, a file written just now is already too old.
bool PromoCache::fresh(const std::string& file) const {
    std::error_code ec;
    auto written = fs::last_write_time(file, ec);
    if (ec) return false;
    auto age = std::chrono::duration<double>(fs::file_time_type::clock::now() - written).count();
    return age < maxAge_;
}

std::optional<std::string> PromoCache::list() const {
    if (dir_.empty()) return std::nullopt;
    std::string file = (fs::path(dir_) / kList).string();
    if (!fresh(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return std::nullopt;
    return text.str();
}

void PromoCache::saveList(const std::string& body) {
    if (dir_.empty()) return;
    fs::path file = fs::path(dir_) / kList;
    fs::path tmp = file;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered bytes have been handed
        // to the file by then. On an early return the previous list stays in place.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << body;
        if (!out) {
            log::warn("promo: cannot write " + tmp.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) log::warn("promo: cannot keep the list: " + ec.message());
}

std::string PromoCache::iconFile(const std::string& imageLink) const {
    if (dir_.empty()) return {};
    return (fs::path(dir_) / ("icon-" + hexHash(imageLink) + ".png")).string();
}

bool PromoCache::hasFreshIcon(const std::string& imageLink) const { return !dir_.empty() && fresh(iconFile(imageLink)); }

bool PromoCache::saveIcon(const std::string& imageLink, const PixelImage& icon, std::string& error) {
    if (dir_.empty()) {
        error = "there is no data folder to keep icons in";
        return false;
    }
    std::string file = iconFile(imageLink);
    // The temporary file sits in the same folder as the final one, so the rename stays within one
    // file system and a reader does not meet a half-written icon.
    std::string tmp = file + ".tmp.png";
    if (!image::writePng(icon, tmp, error)) return false;
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        error = "cannot keep the icon: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace td::promo
