// The day the settings store remembers from the last run: the chosen child and the outfit, read
// the way the resume scene goes on with them. A garment never stored reads as 0, not -1, so a
// resumed child always wears a full outfit.
#pragma once
#include "characters/character_manager.h"

namespace td {

class Settings;

struct SavedDay {
    static constexpr int kChildren = 4;

    int character = 0;
    Outfit outfit{0, 0, 0, 0, 0};

    // Whether a child was ever chosen (and is one of ours): without one there is nothing to go
    // on with, and Play leads to the choice instead.
    static bool exists(const Settings& s);
    // The stored day; a child number from another version reads as the first child, with a log line.
    static SavedDay read(const Settings& s);
};

}  // namespace td
