// UI canvases: layout of widgets in the 1920x1080 reference space scaled to the screen height,
// and the touch handling of buttons.
#pragma once
#include "platform/core/math.h"

namespace td {

struct Engine;
class Object;

// Presses and clicks buttons under the primary touch: a button is pressed when the touch goes
// down on it and clicked when the touch lifts on it; interactable false ignores it. Runs right
// after input each tick.
void dispatchUi(Engine& engine);

// The widget's rectangle in screen pixels (origin top-left). False when it is not under a canvas.
bool widgetScreenRect(const Engine& engine, const Object& widget, Rect& out);

// The topmost touch-blocking widget (image with raycastTarget, or text) at a screen point on an
// active, enabled canvas, or null. Scripts use it to leave touches that land on the UI alone.
Object* uiObjectAt(Engine& engine, Vec2 screen);

}  // namespace td
