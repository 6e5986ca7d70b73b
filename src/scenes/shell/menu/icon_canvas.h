// The cross-promotion icons' canvas, as the menu and its pop-ups see it: they only switch it on and
// off. The service is found by its script's name, so the menu works the same with it or without it.
#pragma once
#include "platform/scene/handle.h"

namespace td::icon_canvas {

// The object of the one cross-promotion service in the running scene or among the kept objects,
// or an empty handle when there is none.
ObjRef find();
// Shows or hides the icons; nothing happens when there is no canvas.
void setVisible(const ObjRef& canvas, bool visible);

}  // namespace td::icon_canvas
