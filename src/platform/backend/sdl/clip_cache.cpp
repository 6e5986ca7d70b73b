/*
 * Keeps clips in a map by file and their play order in a list, each entry holding its place in the
 * list. Both change together with the byte count.
 */
#include "platform/backend/sdl/clip_cache.h"

namespace td {

ClipCache::ClipCache(size_t budgetBytes, Load load, Free free, Playing playing)
    : budget_(budgetBytes), load_(std::move(load)), free_(std::move(free)), playing_(std::move(playing)) {}

ClipCache::~ClipCache() {
    for (auto& [file, e] : clips_) free_(e.clip.data);
}

void* ClipCache::get(const std::string& file) {
    if (auto it = clips_.find(file); it != clips_.end()) {
        // Moves the node to the back without copying, so the stored iterator stays valid.
        order_.splice(order_.end(), order_, it->second.order);
        shrinkTo(budget_, it->second.clip.data);
        return it->second.clip.data;
    }
    Clip c = load_(file);
    if (!c.data) return nullptr;
    Entry e{c, order_.insert(order_.end(), file)};
    clips_.emplace(file, e);
    bytes_ += c.bytes;
    shrinkTo(budget_, c.data);
    return c.data;
}

void ClipCache::shrinkTo(size_t budget, const void* keep) {
    // Kept and playing clips are stepped over, so the total can stay above the budget until a
    // later call.
    for (auto at = order_.begin(); bytes_ > budget && at != order_.end();) {
        auto it = clips_.find(*at);
        if (it->second.clip.data == keep || playing_(it->second.clip.data)) {
            ++at;
            continue;
        }
        free_(it->second.clip.data);
        bytes_ -= it->second.clip.bytes;
        clips_.erase(it);
        at = order_.erase(at);
    }
}

}  // namespace td
