#include "platform/store/settings.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/read_file.h"
#include "platform/store/atomic_file.h"
#include "platform/store/settings_file.h"

namespace td {
namespace fs = std::filesystem;

namespace {
// A settings file holds a handful of numbers; anything bigger is not ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;
constexpr const char* kFileName = "settings.json";

// The names of the entries set aside, shortened: a junk file can hold anything.
std::string namesForLog(const std::vector<std::string>& keys) {
    constexpr size_t kShown = 5, kLength = 40;
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kShown; ++i) {
        out += (i ? ", \"" : "\"") + keys[i].substr(0, kLength) + (keys[i].size() > kLength ? "...\"" : "\"");
    }
    if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
    return out;
}

}  // namespace

std::string Settings::defaultDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tinyday";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tinyday";
    return ".tinyday";
}

std::string Settings::filePath() const { return dir_.empty() ? std::string() : dir_ + "/" + kFileName; }

void Settings::open(std::unique_ptr<SettingsStorage> storage) {
    open(std::string());
    storage_ = std::move(storage);
    if (storage_) values_ = storage_->load();
}

void Settings::open(const std::string& dir) {
    storage_.reset();
    dir_ = dir;
    values_.clear();
    corrupt_ = false;
    warnedWrite_ = false;
    keptAside_.clear();
    if (dir_.empty()) return;

    std::error_code ec;
    std::string path = filePath();
    // A dangling link counts as there: it is in the way of the file, and is kept aside too.
    if (!fs::exists(fs::symlink_status(path, ec))) return;
    std::string text, why;
    if (!readRegularFile(path, kMaxSettingsBytes, text, why)) {
        log::error("settings: cannot read " + path + " (" + why + "); using defaults (it will be kept aside)");
        corrupt_ = true;
        return;
    }
    SettingsText read = readSettingsText(text);
    values_ = std::move(read.values);
    if (!read.damaged()) return;
    // What is bad goes; every entry that reads stays. The file as it was is kept aside before the
    // next write, so nothing a grown-up might want back is lost.
    std::string what = read.broken ? "is corrupt" : "holds bad values";
    if (!read.badKeys.empty()) what += " (for " + namesForLog(read.badKeys) + ")";
    const size_t n = values_.size();
    const std::string kept = n == 0 ? "using defaults" : "keeping " + std::to_string(n) + (n == 1 ? " good value" : " good values");
    log::error("settings: " + path + " " + what + "; " + kept + " (the file will be kept aside)");
    corrupt_ = true;
}

void Settings::removeLeftovers() const {
    if (!dir_.empty()) removePartialFiles(dir_, kFileName);
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Settings::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    save();
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

void Settings::erase(const std::string& key) {
    if (values_.erase(key)) save();
}

void Settings::clear() {
    values_.clear();
    save();
}

void Settings::keepCorruptFileAside() {
    std::string path = filePath();
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    std::string aside = path + ".corrupt-" + stamp;
    for (int i = 1; fs::exists(aside); ++i) aside = path + ".corrupt-" + stamp + "-" + std::to_string(i);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec && fs::exists(path)) {
        log::error("settings: cannot move the corrupt " + path + " aside (" + ec.message() +
                   "); leaving it untouched");
        return;
    }
    log::warn("settings: kept the corrupt file as " + aside);
    keptAside_ = aside;
    corrupt_ = false;
}

void Settings::save() {
    if (storage_) {
        if (storage_->save(values_)) return;
        if (!warnedWrite_) log::error("settings: cannot write to " + storage_->describe() + "; changes stay in memory");
        warnedWrite_ = true;
        return;
    }
    if (dir_.empty()) return;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (corrupt_) keepCorruptFileAside();
    if (corrupt_) return;  // never overwrite a file we could not keep

    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    // A key that is not UTF-8 (only a script can make one) is written replaced rather than thrown.
    const std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    if (!writeFileAtomically(filePath(), text.data(), text.size(), why)) {
        if (!warnedWrite_) log::error("settings: " + why + "; changes stay in memory");
        warnedWrite_ = true;
        return;
    }
    warnedWrite_ = false;  // written again: a later failure (a full disk) is news worth a line
}

}  // namespace td
