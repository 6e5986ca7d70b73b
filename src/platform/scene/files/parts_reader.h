// Reading the typed parts of an object entry (sprite, collider, body, ... line) into the object.
#pragma once
#include "platform/scene/files/field_binding.h"
#include "platform/scene/files/load_context.h"
#include "platform/scene/object.h"

namespace td::scenefile {

// Takes every part key present in `keys` and gives `object` the part it describes. Button click
// actions and the object a joint connects to are only read here; they are bound once the whole
// tree exists.
void readParts(Context& c, Keys& keys, Object& object, Pending& pending);

}  // namespace td::scenefile
