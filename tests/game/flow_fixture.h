// A headless app on the scene-flow fixture assets, with a fresh settings folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/automation.h"
#include "platform/scene/statics.h"

namespace td::testing {

inline std::string fixtureAssets(const std::string& name) { return std::string(TD_SOURCE_DIR) + "/tests/fixtures/" + name; }

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tinyday-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dataDir_);
    }
    // Starts the app on `scene` of the fixture `assets` ("" = the game's own assets).
    void start(const std::string& scene, const std::string& assets = "flow", int width = 1280, int height = 720) {
        AppOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        o.scene = scene;
        if (!assets.empty()) o.assets = fixtureAssets(assets);
        o.dataDir = dataDir_.string();
        o.seed = 7;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->init(error)) << error;
    }
    // Runs automation lines; fails the test with the script's message.
    void run(const std::string& lines) {
        Automation a(*app);
        std::string error;
        ASSERT_TRUE(a.runText(lines, "test", error)) << error;
    }
    Engine& engine() { return app->engine(); }
    std::string scene() { return engine().scenes.currentName(); }
    // Ticks until the running scene is `name`; returns the ticks taken, or -1.
    int ticksUntilScene(const std::string& name, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            app->tick();
            if (scene() == name) return i;
        }
        return -1;
    }

    std::unique_ptr<App> app;
    std::filesystem::path dataDir_;
};

}  // namespace td::testing
