// Decoded sound clips by file, within a memory budget. A decoded clip is all of its PCM (44.1 kHz
// stereo 16-bit: 176 KB a second), so a day's voice lines, loops and tunes kept for good would
// add up to tens of megabytes. Clips are decoded when first played; past the budget the least
// recently played go, never one still playing, so a clip freed is simply decoded again the next
// time it plays. Knows nothing of the mixer: it is handed how to load, free and ask.
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace td {

class ClipCache {
public:
    struct Clip {
        void* data = nullptr;  // null when the file cannot be decoded
        size_t bytes = 0;
    };
    using Load = std::function<Clip(const std::string& file)>;
    using Free = std::function<void(void* data)>;
    using Playing = std::function<bool(void* data)>;

    ClipCache(size_t budgetBytes, Load load, Free free, Playing playing);
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    // The decoded clip, loaded now when it is not held (null when it cannot be). It becomes the
    // most recently played; then clips not playing go, least recently played first, until the
    // rest fit the budget (the one just asked for stays).
    void* get(const std::string& file);
    bool holds(const std::string& file) const { return clips_.count(file) != 0; }
    size_t bytes() const { return bytes_; }
    // Frees every clip that is not playing.
    void trim() { shrinkTo(0, nullptr); }

private:
    struct Entry {
        Clip clip;
        std::list<std::string>::iterator order;
    };
    void shrinkTo(size_t budget, const void* keep);

    size_t budget_;
    Load load_;
    Free free_;
    Playing playing_;
    std::map<std::string, Entry> clips_;
    std::list<std::string> order_;  // front = least recently played
    size_t bytes_ = 0;
};

}  // namespace td
