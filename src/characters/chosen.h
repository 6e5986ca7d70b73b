// The chosen child in a scene's list of children (one entry per child, in the roster's order).
// A number outside the list, as settings written by another version may hold, means the first
// child, with a log line: a scene always shows someone.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/handle.h"

namespace td {

size_t chosenIndex(size_t listSize);
Object* chosenChild(const std::vector<ObjRef>& list);
// The chosen entry, activated (the others are left as the scene file has them).
Object* showChosenChild(const std::vector<ObjRef>& list);

}  // namespace td
