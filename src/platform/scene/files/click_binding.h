// Binds a button's click action to a declared method of a script. The action holds the handle of
// the script's object, so a click after the object is gone does nothing.
#pragma once
#include "platform/scene/components.h"

namespace td {

class Object;
class Script;

void bindClick(ClickAction& action, Object& target, Script& script);

}  // namespace td
