#include "scenes/shell/menu/main_scene.h"

#include <limits>

#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/background_music.h"
#include "services/gate/parental_gate.h"
#include "services/promo/server_icon_ad.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "scenes/shell/menu/rate_us_script.h"
#include "scenes/shell/resume/saved_day.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

void MainScene::bind(Fields& f) {
    f.field("privacyPolicy", privacyPolicy)
        .field("busObject", busObject)
        .field("busSound", busSound)
        .field("sound_1", sound_1)
        .field("hit", hit)
        .field("packageName", packageName)
        .field("playSceneName", playSceneName)
        .field("choiceSceneName", choiceSceneName).optional()
        .field("otherCards", otherCards).optional()
        .field("promoPrefab", promoPrefab).optional();
    f.method("GoToNextScene", [this] { GoToNextScene(); });
    f.method("RateUsButton", [this] { RateUsButton(); });
}

MainScene* MainScene::instance() { return engine().services.find<MainScene>(); }

void MainScene::start() {
    engine().services.provide(*this);
    if (menuStarts < std::numeric_limits<int>::max()) ++menuStarts;  // counts on without ever wrapping

    ServerIconAD::ensure(promoPrefab);  // once per run; a second menu finds the first
    IconCanvas = icon_canvas::find();
    icon_canvas::setVisible(IconCanvas, true);

    sound::loop(busSound);
    if (Object* bus = busObject.get()) {
        tween::moveX(*bus, kBusStopX, kDriveSeconds).onComplete(*this, [this] { busArrived(); });
        // One full clockwise turn of each wheel while the bus rolls in, slowing with it.
        for (const char* wheel : {"Ftyre", "Gtyre"}) {
            if (Object* w = bus->child(wheel)) tween::rotateBy(*w, -360.0f, kDriveSeconds);
            else log::error(scene()->file + ": the bus has no \"" + wheel + "\" wheel");
        }
    } else {
        log::error(scene()->file + ": MainScene has no bus");
    }

    BackgroundMusic::keepFrom(*scene());
}

void MainScene::busArrived() {
    if (Object* bus = busObject.get())
        tween::shakePosition(*bus, 1.0f, Vec3{0, 0.01f, 0}, 8, 45, false).loops(-1);  // the engine idling
    sound::stopLoop();
    sound::effect(sound_1);
    if (menuStarts == kRateUsOnStart) after(kRateUsDelay, [this] { showRateUs(); });
}

void MainScene::showRateUs() {
    // Not over a fade to the next scene (its pause would carry over), and one card at a time: a
    // card stacked over another would leave the game paused behind the one closed last.
    if (leaving_ || cardShowing()) return;
    if (RateUsScript* rate = RateUsScript::instance()) rate->ShowRateUs();
}

bool MainScene::cardShowing() const {
    if (gate::busy() || (privacyPolicy && privacyPolicy->activeInHierarchy())) return true;
    for (const ObjRef& c : otherCards)
        if (const Object* o = c.get(); o && o->activeInHierarchy()) return true;
    return false;
}

void MainScene::GoToNextScene() {
    if (Object* h = hit.get(); h && h->particles) particles::play(*h);
    sound::letsPlay();
    leaving_ = true;
    startRoutine(play(playTarget()));
}

std::string MainScene::playTarget() const {
    return SavedDay::exists(engine().settings) ? playSceneName : choiceSceneName;
}

Routine MainScene::play(std::string target) {
    icon_canvas::setVisible(IconCanvas, false);
    co_await leaveFor(std::move(target));
    // The scene is not in this build (the log says so): the menu stays, and works.
    leaving_ = false;
    icon_canvas::setVisible(IconCanvas, true);
}

std::string MainScene::storeAddress() const { return "https://play.google.com/store/apps/details?id=" + packageName; }

void MainScene::RateUsButton() {
    gate::ask(*this, [this] { openStorePage(); });
}

void MainScene::openStorePage() { engine().device.openUrl(storeAddress()); }

}  // namespace td
