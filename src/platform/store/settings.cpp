#include "platform/store/settings.h"

#include <cstdlib>

namespace td {
void Settings::open(const std::string& dir) { dir_ = dir; }
int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}
void Settings::setInt(const std::string& key, int value) { values_[key] = value; }
bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }
void Settings::clear() { values_.clear(); }
std::string Settings::defaultDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tinyday";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tinyday";
    return ".tinyday";
}
}  // namespace td
