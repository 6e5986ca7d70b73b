// The application: one engine, the scene files, a backend, and the loop that ticks and draws.
// Tests drive it headless through the same calls the automation scripts use.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_stats.h"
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

    // One fixed tick of game logic. While a script drives a window, or headless with frame
    // statistics, a frame is drawn after every tick, as a player would see it.
    void tick();
    // Draws and shows one frame (and records it in the frame statistics).
    void drawFrame();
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
    void logicTick();
    // Art for what shows next: the scene just loaded, and the one the loading screen named.
    void prepareArt();

    using Clock = std::chrono::steady_clock;
    Clock::time_point started_ = Clock::now();
    Clock::time_point nextTickAt_ = started_;
    FrameStats stats_;
    std::vector<ArtEvent> artLog_;
    DrawList fillList_;  // frame statistics only
    bool drawEveryTick_ = false;
    bool firstFrameShown_ = false;
    double initMs_ = 0;
    size_t loadsPrepared_ = 0, loadsDrawn_ = 0, loadsStarted_ = 0, loadsSeen_ = 0;  // scene loads seen
    uint64_t loadTick_ = 0;  // the tick count when the running scene loaded
    std::string nextScene_;                      // named by the loading screen, not yet prepared

    AppOptions options_;
    InstanceLock dataLock_;  // this run's hold on its data folder
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<Backend> backend_;
};

}  // namespace td
