#include "platform/render/camera.h"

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

Vec2 worldToScreen(const Engine& engine, Vec2 world) {
    View v = sceneView(const_cast<Engine&>(engine).scenes.current());
    float ppu = engine.screenSize.y / (2 * v.size);
    return {engine.screenSize.x * 0.5f + (world.x - v.center.x) * ppu,
            engine.screenSize.y * 0.5f - (world.y - v.center.y) * ppu};
}

Vec2 screenToWorld(const Engine& engine, Vec2 screen) {
    View v = sceneView(const_cast<Engine&>(engine).scenes.current());
    float upp = (2 * v.size) / engine.screenSize.y;
    return {v.center.x + (screen.x - engine.screenSize.x * 0.5f) * upp,
            v.center.y - (screen.y - engine.screenSize.y * 0.5f) * upp};
}

}  // namespace td
