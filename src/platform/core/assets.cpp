#include "platform/core/assets.h"

#include <filesystem>
#include <system_error>

namespace td {

void Assets::addFallback(std::string folder) {
    if (!folder.empty() && folder != root_) fallbacks_.push_back(std::move(folder));
    found_.clear();
}

std::string Assets::path(const std::string& relative) const {
    // A file outside the assets (a picture saved in the data folder) is named by its full path.
    if (!relative.empty() && relative.front() == '/') return relative;
    std::string own = root_ + "/" + relative;
    if (fallbacks_.empty()) return own;
    if (auto it = found_.find(relative); it != found_.end()) return it->second;
    std::error_code ec;
    if (std::filesystem::exists(own, ec)) return found_[relative] = own;
    for (auto& f : fallbacks_) {
        std::string p = f + "/" + relative;
        if (std::filesystem::exists(p, ec)) return found_[relative] = p;
    }
    return own;  // not remembered: a file that appears later is still found
}

bool Assets::exists(const std::string& relative) const {
    std::error_code ec;
    return !relative.empty() && std::filesystem::is_regular_file(path(relative), ec);
}

std::string Assets::findBesideExecutable() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    for (auto dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        auto candidate = dir / "assets";
        if (std::filesystem::is_regular_file(candidate / "scenes" / "index.json", ec)) return candidate.string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

}  // namespace td
