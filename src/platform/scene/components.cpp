/*
 * Converts sorting layers to names and back; both functions must keep the same strings.
 */
#include "platform/scene/components.h"

namespace td {

const char* sortingLayerName(SortingLayer layer) {
    switch (layer) {
        case SortingLayer::Default: return "Default";
        case SortingLayer::Character: return "Character_Layer";
        case SortingLayer::UI: return "UI_Layer";
    }
    return "Default";
}

// Matches the exact spelling, case included; an unknown name returns false and leaves `out`
// untouched.
bool parseSortingLayer(const std::string& name, SortingLayer& out) {
    if (name == "Default") out = SortingLayer::Default;
    else if (name == "Character_Layer") out = SortingLayer::Character;
    else if (name == "UI_Layer") out = SortingLayer::UI;
    else return false;
    return true;
}

}  // namespace td
