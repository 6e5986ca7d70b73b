#include "scenes/shell/menu/main_scene.h"

#include <limits>

#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/background_music.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "scenes/shell/menu/rate_us_script.h"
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
        .field("playSceneName", playSceneName);
    f.method("GoToNextScene", [this] { GoToNextScene(); });
    f.method("RateUsButton", [this] { RateUsButton(); });
}

MainScene* MainScene::instance() { return engine().services.find<MainScene>(); }

void MainScene::start() {
    engine().services.provide(*this);
    if (menuStarts < std::numeric_limits<int>::max()) ++menuStarts;  // counts on without ever wrapping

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
    // Not over a fade to the next scene (its pause would carry over) nor over the privacy note.
    if (leaving_ || (privacyPolicy && privacyPolicy->activeInHierarchy())) return;
    if (RateUsScript* rate = RateUsScript::instance()) rate->ShowRateUs();
}

void MainScene::GoToNextScene() {
    if (Object* h = hit.get(); h && h->particles) particles::play(*h);
    sound::letsPlay();
    leaving_ = true;
    startRoutine(play());
}

Routine MainScene::play() {
    icon_canvas::setVisible(IconCanvas, false);
    co_await coverScreen();
    engine().scenes.load(playSceneName);
}

std::string MainScene::storeAddress() const { return "https://play.google.com/store/apps/details?id=" + packageName; }

void MainScene::RateUsButton() { engine().device.openUrl(storeAddress()); }

}  // namespace td
