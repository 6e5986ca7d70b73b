/*
 * Finds prefab files, lays an instance's keys over a prefab's, and opens up prefabs that use other
 * prefabs. resolved loads a file on first request and hands it to expand; expandAt calls resolved
 * for each prefab it meets, and mergeEntry joins the two. Each loaded result, errors included, is
 * kept in cache_ until clear(), and the pointers handed out point into that cache. A prefab asked
 * for again while it is still marked as resolving means a cycle.
 */
#include "platform/scene/files/prefabs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace td {

using scenefile::Json;

namespace {
// Names are file stems under prefabs/; nothing may climb out of that folder.
bool validName(const std::string& name) {
    // Slashes inside a name are fine, as in "fx/confetti"; a leading slash, a backslash or ".."
    // anywhere is refused, even in "a..b".
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' && name.find('\\') == std::string::npos;
}

// Only objects merge key by key; anything else, arrays included, is replaced whole by the
// overlay's value.
Json mergeObjects(Json base, const Json& overlay) {
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        auto b = base.find(it.key());
        if (b != base.end() && b->is_object() && it->is_object()) *b = mergeObjects(std::move(*b), *it);
        else base[it.key()] = *it;
    }
    return base;
}

// Gives the first match. Callers need index, not the pointer, to change the element, as list is
// const here.
const Json* findBy(const Json& list, const char* key, const Json& value, size_t& index) {
    for (index = 0; index < list.size(); ++index) {
        const Json& e = list[index];
        if (e.is_object() && e.contains(key) && e[key] == value) return &e;
    }
    return nullptr;
}
}  // namespace

namespace scenefile {

Json mergeEntry(Json base, const Json& overlay) {
    base.erase("prefab");
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const std::string& key = it.key();
        if (key == "prefab") continue;
        auto b = base.find(key);
        const Json& v = *it;
        // Only children and scripts that are arrays on both sides merge by element. Any other pair
        // merges as objects or the overlay's value wins.
        if (b == base.end() || !b->is_array() || !v.is_array() || (key != "children" && key != "scripts")) {
            if (b != base.end() && b->is_object() && v.is_object()) *b = mergeObjects(std::move(*b), v);
            else base[key] = v;
            continue;
        }
        if (key == "children") {
            for (const Json& child : v) {
                size_t at = 0;
                bool named = child.is_object() && child.contains("name") && child["name"].is_string();
                if (named && findBy(*b, "name", child["name"], at)) {
                    // A child that brings its own prefab replaces the prefab's child of that name.
                    if (child.contains("prefab")) (*b)[at] = child;
                    else (*b)[at] = mergeEntry(std::move((*b)[at]), child);
                } else {
                    // Children without a name land here too, so they are added and never merged.
                    b->push_back(child);
                }
            }
        } else {
            for (const Json& script : v) {
                size_t at = 0;
                bool named = script.is_object() && script.contains("class") && script["class"].is_string();
                // With {speed: 2, range: 3} in the prefab's fields, an overlay of {speed: 5} for
                // the same class gives {speed: 5, range: 3}.
                if (named && findBy(*b, "class", script["class"], at)) (*b)[at] = mergeObjects(std::move((*b)[at]), script);
                else b->push_back(script);
            }
        }
    }
    return base;
}

}  // namespace scenefile

bool PrefabLibrary::exists(const std::string& name) const { return validName(name) && assets_.exists(fileOf(name)); }

std::vector<std::string> PrefabLibrary::names() const {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = fs::path(assets_.root()) / "prefabs";  // this folder's own, not those it falls back on
    if (!fs::is_directory(dir, ec)) return out;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::follow_directory_symlink, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), dir, ec);
        // Turns "fx/confetti.json" into "fx/confetti", with forward slashes on every platform.
        if (!ec) out.push_back(rel.replace_extension().generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

const Json* PrefabLibrary::resolved(const std::string& name, std::vector<std::string>& errors) {
    const std::string file = fileOf(name);
    if (auto it = cache_.find(name); it != cache_.end()) {
        Entry& e = it->second;
        if (e.resolving) {
            errors.push_back(file + ": prefab \"" + name + "\" contains itself");
            return nullptr;
        }
        if (e.ok) return &e.json;
        errors.insert(errors.end(), e.errors.begin(), e.errors.end());
        return nullptr;
    }
    // An unknown name is not cached, so it is looked up afresh next time.
    if (!exists(name)) return nullptr;

    // This reference survives the nested resolved calls that add to cache_, since a std::map does
    // not move its elements.
    Entry& e = cache_[name];
    std::string error;
    if (!scenefile::readJsonFile(assets_, file, e.json, error)) {
        e.errors.push_back(file + ": " + error);
    } else if (!e.json.is_object()) {
        e.errors.push_back(file + ": wrong type, expected an object");
    } else {
        e.resolving = true;
        // Nested errors land in e.errors, so later requests for this prefab repeat them from the
        // cache.
        expand(e.json, file, e.errors);
        e.resolving = false;
    }
    e.ok = e.errors.empty();
    errors.insert(errors.end(), e.errors.begin(), e.errors.end());
    return e.ok ? &e.json : nullptr;
}

bool PrefabLibrary::expand(Json& entry, const std::string& file, std::vector<std::string>& errors) {
    size_t objects = 0;
    return expandAt(entry, file, errors, 0, objects);
}

// Counts the objects as it opens them: a prefab that holds two of another that holds two of a
// third, twenty levels down, would otherwise make millions before anything is built.
bool PrefabLibrary::expandAt(Json& entry, const std::string& file, std::vector<std::string>& errors, int depth, size_t& objects) {
    if (!entry.is_object()) return true;  // reported when the entry is built
    if (depth >= scenefile::kMaxObjectDepth) {
        errors.push_back(file + ": objects nested more than " + std::to_string(scenefile::kMaxObjectDepth) + " deep");
        return false;
    }
    if (++objects > scenefile::kMaxObjects) {
        errors.push_back(file + ": more than " + std::to_string(scenefile::kMaxObjects) + " objects, prefabs opened up");
        return false;
    }
    bool ok = true;
    if (auto p = entry.find("prefab"); p != entry.end()) {
        if (!p->is_string()) {
            errors.push_back(file + ": prefab: wrong type, expected a string");
            return false;
        }
        std::string inner = p->get<std::string>();
        const Json* base = resolved(inner, errors);
        if (!base) {
            if (!exists(inner)) errors.push_back(file + ": prefab: unknown prefab \"" + inner + "\"");
            return false;
        }
        // The children are walked after the merge, so those the instance added have their prefabs
        // opened too.
        entry = scenefile::mergeEntry(*base, entry);
    }
    if (auto c = entry.find("children"); c != entry.end() && c->is_array())
        for (Json& child : *c) {
            // expandAt comes before && so the other children are still checked after a failure.
            ok = expandAt(child, file, errors, depth + 1, objects) && ok;
            // Past the limit each further child would add the same error, so the walk ends here.
            if (objects > scenefile::kMaxObjects) return false;
        }
    return ok;
}

}  // namespace td
