// The cross-promotion icons' canvas, as the menu and its pop-ups see it: they only switch it on and
// off. The service itself keeps it hidden outside the menu and while other apps are switched off,
// so a pop-up elsewhere cannot bring the icons back mid-game.
#pragma once
#include "platform/scene/handle.h"

namespace td::icon_canvas {

// The object of the one cross-promotion service, or an empty handle when there is none.
ObjRef find();
// Shows or hides the icons; nothing happens when there is no canvas.
void setVisible(const ObjRef& canvas, bool visible);

}  // namespace td::icon_canvas
