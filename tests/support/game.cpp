/*
 * Runs a headless app inside a gtest fixture and answers questions about it. start() builds the
 * app and attaches the driver; the look-ups read that app's engine, so start() has to come first.
 * A missing object, collider or sprite is reported at the caller's line without stopping the test.
 */
#include "support/game.h"

#include <algorithm>

namespace td::testing {

namespace {
Vec2 centreOf(const Object& o, bool collider, std::source_location where) {
    Rect r;
    if (!(collider ? o.colliderBounds(r) : o.spriteBounds(r)))
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "\"" << o.path() << "\" has no " << (collider ? "collider" : "sprite");
    return r.center();
}
}  // namespace

// std::to_string writes six decimals: 1.5 and -2 become "1.500000 -2.000000".
std::string FlowTest::at(Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string FlowTest::at(Vec3 p) { return at(Vec2{p.x, p.y}); }
std::string FlowTest::at(const Object* o) { return at(o->position()); }
Vec2 FlowTest::colliderCentre(const Object& o, Where where) { return centreOf(o, true, where); }
Vec2 FlowTest::spriteCentre(const Object& o, Where where) { return centreOf(o, false, where); }

void FlowTest::start(const std::string& scene, const std::string& assets, int width, int height) {
    AppOptions o;
    o.width = width;
    o.height = height;
    o.headless = true;
    o.scene = scene;
    if (!assets.empty()) o.assets = fixturePath(assets).string();
    o.dataDir = dataDir_.string();
    o.seed = 7;
    // On a second start the new app is built before the old one is destroyed, and both use the
    // same settings folder.
    app = std::make_unique<App>(o);
    std::string error;
    // ASSERT leaves only start(): after a failed init the driver stays unattached and the caller
    // still runs on.
    ASSERT_TRUE(app->init(error)) << error;
    drive.attach(*app);
}

int FlowTest::ticksUntilScene(const std::string& name, int limit) {
    for (int i = 1; i <= limit; ++i) {
        app->tick();
        // Checked after the tick, so the result is at least 1 even if the scene was already
        // running.
        if (scene() == name) return i;
    }
    return -1;
}

bool FlowTest::cheered() {
    for (auto& p : engine().audio.played())
        if (p.clip.rfind("cheer_", 0) == 0) return true;
    return false;
}

int FlowTest::loads(const std::string& name) {
    auto& h = engine().scenes.history();
    return static_cast<int>(std::count(h.begin(), h.end(), name));
}

Object* FlowTest::find(const std::string& path, Where where) {
    Object* o = drive.automation().find(path);
    if (!o) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "no object \"" << path << "\"";
    return o;
}

}  // namespace td::testing
