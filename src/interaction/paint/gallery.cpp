/*
 * Keeps numbered PNG files in one folder and takes the number in the name as a picture's age, so
 * neither an index nor file times are needed. A save encodes the picture, lists the folder to
 * choose the next number, writes the file and removes the oldest last. The folder is read anew at
 * each call, and a missing one counts as empty.
 */
#include "interaction/paint/gallery.h"

#include <algorithm>
#include <string>
#include <filesystem>

#include "platform/store/atomic_file.h"

namespace td::paint {
namespace fs = std::filesystem;

namespace {
constexpr const char* kPrefix = "picture-";
constexpr const char* kSuffix = ".png";
constexpr int kDigits = 6;

// The number of a gallery file ("picture-000012.png" is 12), or -1 for any other name.
long numberOf(const std::string& name) {
    const std::string prefix = kPrefix, suffix = kSuffix;
    // The length must be 8 + 6 + 4 = 18. Testing it first keeps the suffix position from going
    // below zero and the digit loop inside the name.
    if (name.size() != prefix.size() + kDigits + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    long n = 0;
    for (size_t i = prefix.size(); i < prefix.size() + kDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

std::string fileName(long n) {
    std::string digits = std::to_string(n);
    // The test keeps the unsigned subtraction from wrapping when the number has more than six
    // digits.
    if (digits.size() < static_cast<size_t>(kDigits)) digits.insert(0, static_cast<size_t>(kDigits) - digits.size(), '0');
    return kPrefix + digits + kSuffix;
}
}  // namespace

// At least one picture is kept: with 0, the removal loop in save() would run one past the end of
// its list.
Gallery::Gallery(std::string folder, size_t keep) : folder_(std::move(folder)), keep_(std::max<size_t>(keep, 1)) {}

std::string Gallery::folderIn(const std::string& dataDir) { return dataDir.empty() ? std::string() : dataDir + "/gallery"; }

std::vector<std::string> Gallery::pictures() const {
    std::vector<std::pair<long, std::string>> found;
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return {};
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const long n = numberOf(it->path().filename().string());
        if (n >= 0 && it->is_regular_file(ec)) found.emplace_back(n, it->path().string());
    }
    // A folder is listed in no set order; the pairs sort by number first, which puts the oldest in
    // front.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

std::string Gallery::save(const PixelImage& picture, std::string& error) {
    if (folder_.empty()) {
        error = "no data folder to save pictures in";
        return {};
    }
    std::vector<uint8_t> png;
    if (!encodePng(picture, png, error)) return {};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_ + ": " + ec.message();
        return {};
    }
    // Listed before the write, so the new picture is not in it and the removal loop adds 1 for it.
    // With six there and keep_ at 6, 0 + 6 < 7 removes the oldest and 1 + 6 < 7 stops.
    const std::vector<std::string> before = pictures();
    // One above the highest number, so gaps stay open: after 3, 4 and 7 comes 8, which sorts as
    // the newest.
    const long next = before.empty() ? 1 : numberOf(fs::path(before.back()).filename().string()) + 1;
    const std::string path = (fs::path(folder_) / fileName(next)).string();
    if (!writeFileAtomically(path, png, error)) return {};
    // Only now that the new picture is safe do the oldest make room.
    for (size_t i = 0; i + keep_ < before.size() + 1; ++i) fs::remove(before[i], ec);
    return path;
}

void Gallery::removeLeftovers() const {
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return;
    const std::string partial = kPartialSuffix;
    // Names are gathered first and removed after the walk, since it is unspecified whether a
    // running directory iterator notices changes to its folder.
    std::vector<fs::path> stray;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > partial.size() && name.compare(name.size() - partial.size(), partial.size(), partial) == 0)
            stray.push_back(it->path());
    }
    for (auto& p : stray) fs::remove(p, ec);
}

}  // namespace td::paint
