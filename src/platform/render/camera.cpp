/*
 * Derives scale and visible area from the main camera and converts points between world and
 * screen. Both conversions read the current scene's camera on each call and share one scale, so
 * they undo each other while camera and screen size stay the same.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace td {

View sceneView(const Scene* scene) {
    View v;
    if (!scene) return v;
    if (Object* cam = scene->mainCamera()) {
        Vec3 p = cam->position();
        v.center = {p.x, p.y};
        if (cam->camera) v.size = cam->camera->size;
    }
    return v;
}

Rect safeArea(const View& view) {
    Vec2 half{view.size * kSafeAspect, view.size};
    return {view.center - half, view.center + half};
}

float viewHalfHeight(const View& view, Vec2 screen) {
    // Written as a negation so that NaN sizes also take this exit, before the division.
    if (!(screen.x > 0 && screen.y > 0)) return view.size;
    // With size 5, a 1024 x 768 screen gives 5 * 1.6 * 768 / 1024 = 6, so the view grows; 1920 x
    // 1080 gives 4.5 and stays at 5.
    return std::max(view.size, view.size * kSafeAspect * screen.y / screen.x);
}

float pixelsPerUnit(const View& view, Vec2 screen) { return screen.y / (2 * viewHalfHeight(view, screen)); }

Rect viewRect(const View& view, Vec2 screen) {
    float upp = 1 / pixelsPerUnit(view, screen);
    Vec2 half{screen.x * 0.5f * upp, screen.y * 0.5f * upp};
    return {view.center - half, view.center + half};
}

Vec2 worldToScreen(const Engine& engine, Vec2 world) {
    View v = sceneView(const_cast<Engine&>(engine).scenes.current());
    float ppu = pixelsPerUnit(v, engine.screenSize);
    return {engine.screenSize.x * 0.5f + (world.x - v.center.x) * ppu,
            engine.screenSize.y * 0.5f - (world.y - v.center.y) * ppu};
}

Vec2 screenToWorld(const Engine& engine, Vec2 screen) {
    View v = sceneView(const_cast<Engine&>(engine).scenes.current());
    float upp = 1 / pixelsPerUnit(v, engine.screenSize);
    return {v.center.x + (screen.x - engine.screenSize.x * 0.5f) * upp,
            v.center.y - (screen.y - engine.screenSize.y * 0.5f) * upp};
}

}  // namespace td
