#include "app/app.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/automation.h"
#include "app/state_dump.h"
#include "platform/backend/backend.h"
#include "platform/core/log.h"
#include "platform/render/ui.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/statics.h"
#include "app/register.h"
#include "services/scene_table.h"
#include "services/screen_fader.h"

namespace td {

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    // Scenes (and their sounds) go before the backend that plays them.
    if (engine_) {
        engine_->scenes.reset();
        engine_->audio.setBackend(nullptr);
    }
    backend_.reset();
    engine_.reset();
}

bool App::init(std::string& error) {
    registerGame();
    Statics::resetAll();
    engine_ = std::make_unique<Engine>();
    if (options_.seed) engine_->random.seed(*options_.seed);

    std::string root = options_.assets.empty() ? Assets::findBesideExecutable() : options_.assets;
    if (root.empty()) {
        error = "cannot find the game's assets folder beside the program; pass --assets DIR";
        return false;
    }
    engine_->assets.setRoot(root);
    if (!options_.assets.empty()) engine_->assets.addFallback(Assets::findBesideExecutable());
    engine_->audio.setAssets(&engine_->assets);

    loader_ = std::make_unique<SceneLoader>(engine_->assets);
    if (!loader_->loadIndex(error)) return false;
    engine_->scenes.setLoader(
        [this](const std::string& name, std::string& err) -> std::unique_ptr<Scene> {
            std::vector<std::string> errors;
            auto scene = loader_->load(name, errors);
            for (size_t i = 1; i < errors.size(); ++i) log::error(errors[i]);
            if (!scene) err = errors.empty() ? "the scene file did not load" : errors.front();
            return scene;
        },
        [this](const std::string& name) { return loader_->has(name); });
    // A scene that sped the game up or paused it (children walking, a pop-up) never hands that on.
    engine_->scenes.onSceneChanged = [e = engine_.get()](Scene&) { e->time.timeScale = 1; };

    const std::string dataDir = options_.dataDir.empty() ? Settings::defaultDir() : options_.dataDir;
    if (!dataLock_.acquire(dataDir, error)) return false;
    engine_->settings.open(dataDir);
    if (dataLock_.held()) engine_->settings.removeLeftovers();
    engine_->device.launchBrowser = !options_.headless;

    BackendOptions bo;
    bo.headless = options_.headless;
    bo.width = options_.width;
    bo.height = options_.height;
    backend_ = createBackend(bo, error);
    if (!backend_) return false;
    engine_->audio.setBackend(&backend_->audio());
    engine_->screenSize = backend_->screenSize();
    engine_->onInput = [](Engine& e) { dispatchUi(e); };

    std::string start = options_.scene;
    if (!start.empty() && !loader_->has(start)) {
        log::error("there is no scene \"" + start + "\"; starting on the first scene instead");
        start.clear();
    }
    if (start.empty()) start = firstScene();
    if (start.empty()) {
        error = "none of the day's scenes exists in the scene index";
        return false;
    }
    engine_->scenes.load(start);
    if (!engine_->scenes.applyPending()) {
        error = "the first scene \"" + start + "\" did not load";
        return false;
    }
    return true;
}

std::string App::firstScene() const {
    for (int n : sceneTableNumbers())
        if (const char* name = sceneNameForNumber(n); name && loader_->has(name)) return name;
    return {};
}

void App::tick() {
    engine_->screenSize = backend_->screenSize();
    engine_->tick();
    // A scene without a fader of its own shows uncovered.
    if (!ScreenFader::instance()) engine_->overlay.color.a = 0;
}

void App::advance(float seconds) {
    int ticks = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < ticks; ++i) tick();
}

bool App::screenshot(const std::string& pngPath) { return backend_->screenshot(*engine_, pngPath); }

std::string App::stateJson() const { return dumpState(*engine_); }

bool App::writeState(const std::string& jsonPath) const {
    std::ofstream out(jsonPath);
    out << stateJson() << "\n";
    return static_cast<bool>(out);
}

int App::run() { return options_.headless ? runHeadless() : runWindow(); }

int App::runHeadless() {
    int code = 0;
    if (!options_.script.empty()) {
        Automation automation(*this);
        std::string error;
        if (!automation.runFile(options_.script, error)) {
            log::error(error);
            code = 1;
        }
    } else {
        tick();
    }
    if (!options_.screenshot.empty() && !screenshot(options_.screenshot)) {
        log::error("could not write the screenshot " + options_.screenshot);
        code = 1;
    }
    if (!options_.dumpState.empty() && !writeState(options_.dumpState)) {
        log::error("could not write the state dump " + options_.dumpState);
        code = 1;
    }
    return code;
}

int App::runWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double carry = 0;
    bool scriptDone = options_.script.empty();
    std::unique_ptr<Automation> automation;
    if (!scriptDone) automation = std::make_unique<Automation>(*this);
    while (!engine_->device.quitRequested) {
        if (!backend_->pollEvents(*engine_)) break;
        auto now = Clock::now();
        carry += std::chrono::duration<double>(now - last).count();
        last = now;
        // Catch up on missed ticks, but never more than a few: a stall must not spiral.
        int ticks = 0;
        while (carry >= kTickSeconds && ticks < 5) {
            tick();
            carry -= kTickSeconds;
            ++ticks;
        }
        if (ticks == 5) carry = 0;
        backend_->render(*engine_);
        if (!scriptDone) {
            std::string error;
            if (!automation->runFile(options_.script, error)) {
                log::error(error);
                return 1;
            }
            scriptDone = true;
        }
        if (ticks == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!options_.screenshot.empty()) screenshot(options_.screenshot);
    if (!options_.dumpState.empty()) writeState(options_.dumpState);
    return 0;
}

}  // namespace td
