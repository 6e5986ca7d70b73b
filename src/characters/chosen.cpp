/*
 * Turns the stored child number into an entry of a caller's list, with one shared fallback in
 * chosenIndex.
 */
#include "characters/chosen.h"

#include <string>

#include "characters/character_selection_scene.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace td {

size_t chosenIndex(size_t listSize) {
    const int n = CharacterSelectionScene::selectedCharacterNumber;
    // The sign test comes first because a negative number cast to size_t would become huge.
    if (n >= 0 && static_cast<size_t>(n) < listSize) return static_cast<size_t>(n);
    // An empty list also yields 0, without a log line, so callers must check for emptiness before
    // indexing.
    if (listSize > 0) log::warn("child " + std::to_string(n) + " is not in a list of " + std::to_string(listSize) + ": showing the first");
    return 0;
}

Object* chosenChild(const std::vector<ObjRef>& list) { return list.empty() ? nullptr : list[chosenIndex(list.size())].get(); }

Object* showChosenChild(const std::vector<ObjRef>& list) {
    Object* c = chosenChild(list);
    if (c) c->setActive(true);
    return c;
}

}  // namespace td
