// The application: one engine, the scene files, a backend, and the loop that ticks and draws.
// Tests drive it headless through the same calls the automation scripts use.
#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/engine.h"
#include "platform/store/instance_lock.h"

namespace td {

class Backend;
class SceneLoader;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Sets everything up and loads the first scene. False with `error` when the game cannot run.
    bool init(std::string& error);
    // Runs to the end: the window loop, or headless the script then the screenshot and dump.
    // Returns the process exit code.
    int run();

    // One fixed tick of game logic.
    void tick();
    // Ticks for `seconds` of real time (60 ticks per second).
    void advance(float seconds);
    bool screenshot(const std::string& pngPath);
    std::string stateJson() const;
    bool writeState(const std::string& jsonPath) const;

    Engine& engine() { return *engine_; }
    Backend& backend() { return *backend_; }
    SceneLoader& loader() { return *loader_; }
    const AppOptions& options() const { return options_; }

private:
    int runWindow();
    int runHeadless();
    std::string firstScene() const;

    AppOptions options_;
    InstanceLock dataLock_;  // this run's hold on its data folder
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace td
