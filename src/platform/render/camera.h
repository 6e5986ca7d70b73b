// The main camera: world <-> screen for the running scene. Screen pixels have their origin at the
// top-left, y down.
//
// Scenes are laid out for a 16:9 screen showing 2 * size world units high, and keep everything a
// child touches and every character inside the safe area: the middle of that design, kSafeAspect
// times as wide as it is high. The view is fitted to show the safe area whole: 2 * size high on
// screens from 16:10 to 21:9 (wider ones see more at the sides), taller on narrower screens such
// as a 4:3 tablet (which see more above and below). Backgrounds reach beyond the safe area.
#pragma once
#include "platform/core/math.h"

namespace td {

struct Engine;
class Scene;

// The view's centre and half height of `scene` (camera object position, its size; size 5 at the
// origin when the scene has no camera).
struct View {
    Vec2 center;
    float size = 5;
};
View sceneView(const Scene* scene);

constexpr float kSafeAspect = 1.6f;  // 16 x 10 units at size 5
// The safe area of `view`, centred on it.
Rect safeArea(const View& view);
// Half the height the view shows on `screen`: its size, or more where the screen is narrower than
// the safe area.
float viewHalfHeight(const View& view, Vec2 screen);
// Screen pixels per world unit.
float pixelsPerUnit(const View& view, Vec2 screen);
// What the view shows on `screen`, in world units.
Rect viewRect(const View& view, Vec2 screen);

Vec2 worldToScreen(const Engine& engine, Vec2 world);
Vec2 screenToWorld(const Engine& engine, Vec2 screen);

}  // namespace td
