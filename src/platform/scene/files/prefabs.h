// Prefabs: object entries kept in prefabs/<name>.json that scene files (and scripts) copy.
// An instance's own keys override the prefab's: objects merge deeply, children merge by name, and
// scripts merge by class with field-level override; children and scripts the prefab lacks are added.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/scene/files/load_context.h"

namespace td {

class PrefabLibrary {
public:
    explicit PrefabLibrary(const Assets& assets) : assets_(assets) {}

    static std::string fileOf(const std::string& name) { return "prefabs/" + name + ".json"; }
    bool exists(const std::string& name) const;
    // Every prefab under the root's own prefabs/, by name ("next_button", "fx/confetti"), sorted.
    std::vector<std::string> names() const;

    // The prefab with the prefabs it uses merged in, so no "prefab" key is left in it. Null when
    // the prefab is unknown (nothing added) or broken (its errors added to `errors`).
    const scenefile::Json* resolved(const std::string& name, std::vector<std::string>& errors);
    // Merges the prefabs `entry` and its children use into it, at every depth; false on errors.
    bool expand(scenefile::Json& entry, const std::string& file, std::vector<std::string>& errors);

    void clear() { cache_.clear(); }

private:
    struct Entry {
        scenefile::Json json;
        std::vector<std::string> errors;
        bool ok = false;
        bool resolving = false;  // set while its own nested prefabs are merged in: catches cycles
    };
    bool expandAt(scenefile::Json& entry, const std::string& file, std::vector<std::string>& errors, int depth, size_t& objects);
    const Assets& assets_;
    std::map<std::string, Entry> cache_;
};

namespace scenefile {
// `base` with `overlay`'s keys laid over it, by the rules above. Neither keeps a "prefab" key.
Json mergeEntry(Json base, const Json& overlay);
}  // namespace scenefile

}  // namespace td
