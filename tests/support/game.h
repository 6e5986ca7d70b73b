// The game under test: a headless app on a fixture's assets (or the game's own) with a settings
// folder of its own, the driver that plays it, and the look-ups every game test needs.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>

#include "app/app.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/driver.h"
#include "support/files.h"

namespace td::testing {

class FlowTest : public ::testing::Test {
    TempDir dataDir_{"test"};  // first in, last out: the app writes settings into it to the end

protected:
    using Where = std::source_location;

    void TearDown() override { app.reset(); }
    // Starts the app on `scene` of the fixture `assets` ("" = the game's own assets).
    void start(const std::string& scene, const std::string& assets = "flow", int width = 1280, int height = 720);
    // Script text for a world point ("x y"), or for where an object stands.
    static std::string at(Vec2 p);
    static std::string at(Vec3 p);
    static std::string at(const Object* o);
    // The centre of an object's collider or sprite bounds; fails the test when it has none.
    static Vec2 colliderCentre(const Object& o, Where where = Where::current());
    static Vec2 spriteCentre(const Object& o, Where where = Where::current());

    // Runs automation lines as one script; fails the test with the script's message.
    void run(const std::string& lines, Where where = Where::current()) { drive.script(lines, where); }

    Engine& engine() { return app->engine(); }
    std::string scene() { return engine().scenes.currentName(); }
    // Ticks until the running scene is `name`; returns the ticks taken, or -1.
    int ticksUntilScene(const std::string& name, int limit = 600);
    // Times `clip` was played since the last script began (or drive.forgetPlayed()).
    int played(const std::string& clip) { return drive.played(clip); }
    // Whether a cheer-up ("cheer_...") was played since then.
    bool cheered();
    // Times the scene was loaded in this run.
    int loads(const std::string& name);

    // The object at `path` in the running scene (else among the kept objects); fails the test when
    // there is none.
    Object* find(const std::string& path, Where where = Where::current());
    // The script of class T on the object at `path`; fails the test when either is missing.
    template <class T> T* script(const std::string& path, Where where = Where::current()) {
        Object* o = find(path, where);
        T* s = o ? o->script<T>() : nullptr;
        if (o && !s) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "\"" << path << "\" has no such script";
        return s;
    }
    const TempDir& dataDir() const { return dataDir_; }

    std::unique_ptr<App> app;
    Driver drive;
};

}  // namespace td::testing
