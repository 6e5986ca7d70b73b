/*
 * Turns separate settings keys into one SavedDay. Both functions use the same range test, so a
 * stored child that exists turns down is one that read replaces with 0. Since read returns a
 * usable day either way, only exists can tell an absent day from a stored child 0.
 */
#include "scenes/shell/resume/saved_day.h"

#include <string>

#include "platform/core/log.h"
#include "platform/store/settings.h"

namespace td {

namespace {
constexpr const char* kCharacterKey = "selectedCharacterNumber";
// With kChildren at 4, the numbers 0 to 3 pass, while -1 and 4 do not.
bool ours(int character) { return character >= 0 && character < SavedDay::kChildren; }
}  // namespace

// The key is looked for first, so that an absent one cannot pass for child 0.
bool SavedDay::exists(const Settings& s) { return s.has(kCharacterKey) && ours(s.getInt(kCharacterKey)); }

SavedDay SavedDay::read(const Settings& s) {
    SavedDay day;
    day.character = s.getInt(kCharacterKey, 0);
    if (!ours(day.character)) {
        // Every scene indexes its list of children by this number.
        log::warn("saved day: stored child " + std::to_string(day.character) + " is not one of ours; using 0");
        day.character = 0;
    }
    // The values go to Outfit's members by position, so their order matters.
    day.outfit = {s.getInt("selectedShirtNumber", 0), s.getInt("selectedTieNumber", 0), s.getInt("selectedShortNumber", 0),
                  s.getInt("selectedShokesNumber", 0), s.getInt("selectedShoesNumber", 0)};
    return day;
}

}  // namespace td
