// Where UI widgets go on screen. Canvases use a 1920x1080 reference space scaled to the screen
// height and centred, so a wider screen shows more at the sides; on a screen narrower than the
// safe area (camera.h) it is scaled to show the safe area's width, with more above and below. A direct child of a canvas sits at
// its anchor (a point of the canvas rect as fractions, (0, 0) bottom-left) plus its position;
// deeper children sit from their parent's centre. Reference pixels have y up.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace td {

struct Engine;
class Object;

constexpr float kReferenceHeight = 1080;

float uiScale(Vec2 screen);                // screen pixels per reference pixel
Vec2 canvasReferenceSize(Vec2 screen);     // the canvas rect in reference pixels
Affine2 canvasToScreen(Vec2 screen);       // reference pixels from the canvas centre -> screen
// The widget's local space (reference pixels from its centre, y up) -> screen pixels. Identity
// when the object is not under a canvas.
Affine2 widgetToScreen(const Object& widget, Vec2 screen);
Vec2 widgetSize(const Object& widget);     // its UiRect size, or zero

// Canvases of the running scene and the kept root that draw (active, enabled), bottom to top:
// camera canvases by layer, order and tree order, then overlay canvases the same way.
std::vector<Object*> canvasesInDrawOrder(Engine& engine);

// Visits the active objects below `canvas` in drawing order (parents before children, tree
// order), with the matrix of each from its local space to the screen. Disabled nested canvases
// are skipped with everything below them.
using WidgetVisitor = std::function<void(Object& widget, const Affine2& toScreen)>;
void forEachWidget(Object& canvas, Vec2 screen, const WidgetVisitor& visit);

}  // namespace td
