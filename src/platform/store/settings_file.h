// Reading the text of a settings file, one entry at a time. A file holds whole numbers under
// names; one entry that is not (a junk value, a number too big, a string where a number belongs)
// costs only that entry, never the others: losing "IsWeRated" to a neighbour's fault would bring
// the rate-us card back to a family that already rated.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace td {

struct SettingsText {
    std::map<std::string, int> values;  // every entry that reads as a whole number an int holds
    std::vector<std::string> badKeys;   // entries set aside, in the file's order
    bool broken = false;                // not a JSON object at all: `values` is what could be saved of it
    // Whether anything was set aside: the file is then kept as it was before it is rewritten.
    bool damaged() const { return broken || !badKeys.empty(); }
};

SettingsText readSettingsText(const std::string& text);

}  // namespace td
