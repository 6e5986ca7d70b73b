// What every part of the scene-file reader shares while one file loads: where a value sits (for
// messages), the list of errors, the assets folder, and strict typed reads of JSON values.
#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/core/math.h"
#include "platform/scene/components.h"

namespace td {

class PrefabLibrary;

namespace scenefile {

using Json = nlohmann::json;

// What a scene or prefab file may hold at most: bigger, deeper or larger than this is a broken
// file, refused with a message before it can exhaust the stack, the memory or the time.
inline constexpr size_t kMaxFileBytes = 16 << 20;
inline constexpr int kMaxNesting = 200;            // lists and objects inside each other, in one file
inline constexpr int kMaxObjectDepth = 64;         // objects inside each other, prefabs opened up
inline constexpr size_t kMaxObjects = 20000;       // objects in one scene or prefab, prefabs opened up
inline constexpr double kMaxMagnitude = 1e9;       // any number
inline constexpr size_t kMaxTextLength = 2000;     // characters of a text label
inline constexpr int kMaxParticles = 10000;        // particles alive in one effect, or emitted at once

// Parses JSON with comments. On failure returns false with a message that carries the line and
// column ("line 3, column 7: bad JSON (...)").
bool parseJson(const std::string& text, Json& out, std::string& error);
// Reads and parses a file under the assets folder; `error` has no file prefix.
bool readJsonFile(const Assets& assets, const std::string& relative, Json& out, std::string& error);

// Where a value sits: the object path from the scene root and the key path inside the object.
struct Where {
    std::string object;
    std::string key;
    Where operator/(std::string_view k) const;  // "sprite" / "layer" = "sprite.layer"
    Where operator[](size_t index) const;       // "onClick"[2] = "onClick[2]"
    Where tagged(std::string_view label) const; // "scripts" tagged "Foo" = "scripts[Foo]"
};

// Animator controllers already read by this loader, with the error of those that failed.
struct AnimCache {
    struct Entry {
        std::shared_ptr<const AnimController> controller;
        std::string error;
    };
    std::map<std::string, Entry> entries;
};

class Context {
public:
    Context(const Assets& assets, PrefabLibrary& prefabs, AnimCache& anims, std::vector<std::string>& errors,
            std::string file)
        : assets(assets), prefabs(prefabs), anims(anims), file(std::move(file)), errors_(errors) {}

    const Assets& assets;
    PrefabLibrary& prefabs;
    AnimCache& anims;
    std::string file;  // relative to the assets folder, as messages show it

    // "<file>: <object>: <key>: <message>", leaving out the parts that are empty.
    void error(const Where& where, std::string_view message);
    std::vector<std::string>& errors() { return errors_; }
    size_t errorCount() const { return errors_.size(); }

    // Objects built so far and how deep the one being built sits (see the limits above).
    size_t objects = 0;
    int depth = 0;

    // True when the asset exists; reports it as missing otherwise. An empty path means none.
    bool checkAsset(const Where& where, const std::string& path);

private:
    std::vector<std::string>& errors_;
};

// Typed reads. Each reports a wrong type at `where` and returns false, leaving `out` alone.
bool readValue(Context& c, const Where& w, const Json& j, float& out);
bool readValue(Context& c, const Where& w, const Json& j, int& out);
bool readValue(Context& c, const Where& w, const Json& j, bool& out);
bool readValue(Context& c, const Where& w, const Json& j, std::string& out);
bool readValue(Context& c, const Where& w, const Json& j, Vec2& out);   // [x, y]
bool readValue(Context& c, const Where& w, const Json& j, Vec3& out);   // [x, y] or [x, y, z]
bool readValue(Context& c, const Where& w, const Json& j, Color& out);  // "#rrggbb", "#rrggbbaa", [r, g, b, a]
bool readValue(Context& c, const Where& w, const Json& j, SortingLayer& out);
bool readValue(Context& c, const Where& w, const Json& j, FloatRange& out);  // [min, max] or one number
bool readValue(Context& c, const Where& w, const Json& j, std::vector<Vec2>& out);
// An asset path that must exist ("" = none).
bool readAsset(Context& c, const Where& w, const Json& j, std::string& out);

template <class E>
bool readEnum(Context& c, const Where& w, const Json& j, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!readValue(c, w, j, text)) return false;
    std::string known;
    for (auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
        known += known.empty() ? name : std::string(", ") + name;
    }
    c.error(w, "unknown value \"" + text + "\" (expected one of " + known + ")");
    return false;
}

// The keys of one JSON object, taken by name; finish() reports every key nobody asked for.
class Keys {
public:
    Keys(Context& c, Where where, const Json& j);
    bool isObject() const { return json_ != nullptr; }
    const Json* take(const char* key);
    Where at(const char* key) const { return where_ / key; }
    const Where& where() const { return where_; }

    template <class T> bool read(const char* key, T& out) {
        const Json* v = take(key);
        return v && readValue(ctx_, at(key), *v, out);
    }
    bool readAsset(const char* key, std::string& out) {
        const Json* v = take(key);
        return v && scenefile::readAsset(ctx_, at(key), *v, out);
    }
    template <class E> bool readEnum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const Json* v = take(key);
        return v && scenefile::readEnum(ctx_, at(key), *v, out, names);
    }
    void finish();

private:
    Context& ctx_;
    Where where_;
    const Json* json_ = nullptr;
    std::vector<std::string> taken_;
};

}  // namespace scenefile
}  // namespace td
