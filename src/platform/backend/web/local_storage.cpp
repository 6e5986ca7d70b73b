/*
 * Carries the settings map between C++ and the browser's localStorage, crossing the language
 * border as one JSON text each way. Loading gathers the prefixed items into an object, then checks
 * each value before it enters the map. Saving makes the stored items match the given map, so a key
 * left out of it is deleted.
 */
#include "platform/backend/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

// Storage can be switched off or full (private windows): then nothing is kept, and the game
// plays on with what it has in memory.
EM_JS(char*, td_storage_read, (const char* prefix), {
    const p = UTF8ToString(prefix);
    const out = {};
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (key.startsWith(p)) out[key.slice(p.length)] = localStorage.getItem(key);
        }
    } catch (e) {
    }
    const text = JSON.stringify(out);
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

EM_JS(int, td_storage_write, (const char* prefix, const char* json), {
    const p = UTF8ToString(prefix);
    const values = JSON.parse(UTF8ToString(json));
    try {
        // Runs from the end because a removal can move later items down one index, and an upward
        // loop would then skip one.
        for (let i = localStorage.length - 1; i >= 0; --i) {
            const key = localStorage.key(i);
            if (key.startsWith(p) && !(key.slice(p.length) in values)) localStorage.removeItem(key);
        }
        for (const key in values) localStorage.setItem(p + key, String(values[key]));
        return 1;
    } catch (e) {
        // A throw part-way, as when the quota is full, leaves the earlier removals and writes in
        // place.
        return 0;
    }
});

namespace td {

std::map<std::string, int> LocalStorageSettings::load() {
    char* text = td_storage_read(kPrefix);
    nlohmann::json items = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The buffer came from _malloc on the JavaScript side, and the parsed items hold their own
    // copies.
    std::free(text);
    std::map<std::string, int> values;
    if (!items.is_object()) return values;
    for (auto& [key, item] : items.items()) {
        // Items are text; only whole numbers in int's range are ours.
        const std::string s = item.is_string() ? item.get<std::string>() : std::string();
        char* end = nullptr;
        long long v = std::strtoll(s.c_str(), &end, 10);
        // "12px" stops at 'p', so *end is not zero; "3000000000" fits long long but not int. An
        // empty text would otherwise pass as 0.
        if (s.empty() || *end || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            log::warn("settings: the browser's storage holds a bad value for \"" + key + "\"; it reads as unset");
            continue;
        }
        values[key] = static_cast<int>(v);
    }
    return values;
}

bool LocalStorageSettings::save(const std::map<std::string, int>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    return td_storage_write(kPrefix, j.dump().c_str()) != 0;
}

}  // namespace td
