// The main camera: world <-> screen for the running scene. Screen pixels have their origin at the
// top-left, y down; the view is 2 * size world units high and as wide as the screen's aspect.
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

Vec2 worldToScreen(const Engine& engine, Vec2 world);
Vec2 screenToWorld(const Engine& engine, Vec2 screen);

}  // namespace td
