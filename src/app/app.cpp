#include "app/app.h"

#include <chrono>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

#include "app/automation.h"
#include "app/main_loop.h"
#include "app/state_dump.h"
#include "platform/backend/backend.h"
#include "platform/core/log.h"
#include "platform/render/fill.h"
#include "platform/render/scene_art.h"
#include "platform/render/ui.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/statics.h"
#include "app/register.h"
#include "services/promo/server_icon_ad.h"
#include "services/scene_table.h"
#include "services/screen_fader.h"
#include "services/sound_switches.h"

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
#ifdef __GLIBC__
    // Rasters are big short-lived blocks made on several threads: give them back to the system
    // when freed, instead of letting each thread's heap keep the largest it ever held.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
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
    // Headless runs (tests, automation) reach no further than this machine.
    engine_->http = net::createHttp({.loopbackOnly = options_.headless});
    ServerIconAD::listOverride = options_.promoList;

    if (!options_.frameStats.empty() && !stats_.open(options_.frameStats)) {
        error = "cannot write the frame statistics to " + options_.frameStats;
        return false;
    }
    BackendOptions bo;
    bo.headless = options_.headless;
    bo.width = options_.width;
    bo.height = options_.height;
    bo.drawEveryFrame = stats_.isOpen();
    bo.finishEachFrame = stats_.isOpen();
    // Headless runs (tests) leave the player's cache alone.
    if (!options_.headless) bo.rasterCacheDir = defaultRasterCacheDir();
    backend_ = createBackend(bo, error);
    if (!backend_) return false;
    if (stats_.isOpen()) backend_->setArtLog(&artLog_);
    drawEveryTick_ = options_.headless && backend_->drawsFrames();
    engine_->prepareScene = [this](const std::string& name) { nextScene_ = name; };
    engine_->audio.setBackend(&backend_->audio());
    sound_switches::install(*engine_);
    backend_->attach(*engine_);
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
    initMs_ = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
    return true;
}

void App::prepareArt() {
    if (!backend_->drawsFrames()) return;  // nothing is drawn until a screenshot asks
    Vec2 screen = backend_->screenSize();
    size_t loads = engine_->scenes.history().size();
    Scene* cur = engine_->scenes.current();
    if (cur && loads != loadsPrepared_) {
        // A direct load: its first frames are under the fader's cover, time enough for most. A
        // scene the loading screen prepared is in the cache already; this only keeps it there.
        loadsPrepared_ = loads;
        backend_->prepareArt(*engine_, sceneArt(*cur, screen, engine_->assets, ArtScope::Ahead));
    } else if (cur && loads != loadsStarted_ && engine_->time.frameCount > loadTick_) {
        // It has started and picked what it shows (the chosen child among the four).
        loadsStarted_ = loads;
        backend_->prepareArt(*engine_, sceneArt(*cur, screen, engine_->assets, ArtScope::Shown));
    }
    if (loads != loadsSeen_) {
        loadsSeen_ = loads;
        loadTick_ = engine_->time.frameCount;
    }
    // Asked for after a frame is drawn, so a scene's first frame never makes art ahead.
    if (!nextScene_.empty()) {
        std::string name = std::move(nextScene_);
        nextScene_.clear();
        std::vector<std::string> errors;
        if (auto next = loader_->load(name, errors))
            backend_->prepareArt(*engine_, sceneArt(*next, screen, engine_->assets, ArtScope::Ahead));
    }
}

void App::drawFrame() {
    auto t0 = Clock::now();
    backend_->render(*engine_);
    auto t1 = Clock::now();
    size_t loads = engine_->scenes.history().size();
    bool first = loads != loadsDrawn_;
    loadsDrawn_ = loads;
#ifdef __GLIBC__
    // The scene just gone leaves its heap full of holes; hand the empty pages back while the new
    // scene's first frames are covered anyway.
    if (first) malloc_trim(0);
#endif
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        stats_.startup(initMs_, std::chrono::duration<double, std::milli>(t1 - started_).count());
    }
    prepareArt();
    double prepareMs = std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    if (stats_.isOpen()) {
        // The draw list again, outside the timed part: what the frame painted, in screens.
        buildDrawList(*engine_, fillList_);
        stats_.fill(measureFill(fillList_, engine_->screenSize).total());
        stats_.memory(static_cast<double>(backend_->textureBytes()) / (1 << 20),
                      static_cast<double>(backend_->drawnTextureBytes()) / (1 << 20));
        stats_.frame(first, std::chrono::duration<double, std::milli>(t1 - t0).count(), prepareMs, engine_->overlay.color.a,
                     std::move(artLog_));
        artLog_.clear();
    }
}

std::string App::firstScene() const {
    for (int n : sceneTableNumbers())
        if (const char* name = sceneNameForNumber(n); name && loader_->has(name)) return name;
    return {};
}

void App::logicTick() {
    // Headless runs take the web as instant: whatever is under way is waited for (in wall time,
    // within the requests' own timeouts) before the tick, so a script or test sees the same
    // answers at the same tick however fast the machine runs.
    if (options_.headless && engine_->http) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (engine_->http->pending() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto t0 = Clock::now();
    engine_->screenSize = backend_->screenSize();
    engine_->tick();
    // A scene without a fader of its own shows uncovered.
    if (!ScreenFader::instance()) engine_->overlay.color.a = 0;
    stats_.tick(engine_->time.frameCount, engine_->scenes.currentName(),
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
}

void App::tick() {
    logicTick();
    if (!drawEveryTick_) return;
    if (options_.headless) return drawFrame();
    backend_->pollEvents(*engine_);
    drawFrame();
    // A script in a window plays at the game's own pace, as a child would see it: that also
    // leaves the art workers the time they have in play.
    auto now = Clock::now();
    auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTickSeconds));
    nextTickAt_ = std::max(nextTickAt_ + step, now - std::chrono::milliseconds(50));  // a stall is not caught up
    if (nextTickAt_ > now) std::this_thread::sleep_until(nextTickAt_);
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
    if (drawEveryTick_) drawFrame();  // as in a window: the first frame before the first tick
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
    // The loop's state lives on the heap: in the browser each frame is called after this
    // function has returned.
    struct Loop {
        Clock::time_point last = Clock::now();
        double carry = 0;
        std::unique_ptr<Automation> automation;
        int code = 0;
    };
    auto loop = std::make_shared<Loop>();
    if (!options_.script.empty()) loop->automation = std::make_unique<Automation>(*this);
    drawFrame();  // the first frame goes up before anything it does not need
    runMainLoop([this, loop]() -> LoopStep {
        if (engine_->device.quitRequested || !backend_->pollEvents(*engine_)) return LoopStep::Done;
        auto now = Clock::now();
        loop->carry += std::chrono::duration<double>(now - loop->last).count();
        loop->last = now;
        // Catch up on missed ticks, but never more than a few: a stall must not spiral.
        int ticks = 0;
        while (loop->carry >= kTickSeconds && ticks < 5) {
            logicTick();
            loop->carry -= kTickSeconds;
            ++ticks;
        }
        if (ticks == 5) loop->carry = 0;
        drawFrame();
        if (loop->automation) {
            // The script's ticks each draw a frame, so the run shows as it plays. A page shows
            // nothing until the script gives the loop back: there it runs at once.
            drawEveryTick_ = !mainLoopHandedOver();
            std::string error;
            bool ok = loop->automation->runFile(options_.script, error);
            drawEveryTick_ = false;
            loop->automation.reset();
            if (!ok) {
                log::error(error);
                loop->code = 1;
                return LoopStep::Done;
            }
            // A measured run ends with its script.
            if (stats_.isOpen()) return LoopStep::Done;
            loop->last = Clock::now();
        }
        return ticks == 0 ? LoopStep::Idle : LoopStep::Busy;
    });
    if (mainLoopHandedOver()) return 0;  // the page runs the frames from here on
    if (loop->code) return loop->code;
    if (!options_.screenshot.empty()) screenshot(options_.screenshot);
    if (!options_.dumpState.empty()) writeState(options_.dumpState);
    return 0;
}

}  // namespace td
