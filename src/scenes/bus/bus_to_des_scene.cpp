#include "scenes/bus/bus_to_des_scene.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace td {

void BusToDesScene::bind(Fields& f) {
    f.field("arrayOfTrafficPoints", arrayOfTrafficPoints)
        .field("arrayOfBuses", arrayOfBuses)
        .field("Bg", Bg)
        .field("crashSound", crashSound)
        .field("loadingFillAmount", loadingFillAmount)
        .field("nextButton", nextButton)
        .field("isWon", isWon).state();
}

void BusToDesScene::awake() { engine().services.provide(*this); }

BusToDesScene* BusToDesScene::instance() { return engine().services.find<BusToDesScene>(); }

void BusToDesScene::start() {
    startRoutine(trafficRoutine());
    startRoutine(roadRoutine());
    // The tile on screen at the start falls like every later one; tiles are all alike, so the
    // road looks continuous wherever the newest one covers it.
    if (Object* tile = Bg.get())
        if (Object* first = tile->parent() ? tile->parent()->child("bg (1)") : nullptr) fall(*first);
}

void BusToDesScene::fall(Object& tile) {
    ObjRef ref = tile.ref();
    tween::moveY(tile, kTileEndY, kTileSeconds).ease(Ease::Linear).onComplete(tile, [ref] { ref.get()->destroy(); });
}

Routine BusToDesScene::roadRoutine() {
    for (;;) {
        co_await wait(kTileEvery);
        Object* tile = Bg.get();
        Scene* s = scene();
        if (!tile || !s) co_return;
        Object* copy = s->instantiate(*tile, tile->parent());
        copy->setPosition(tile->position());
        copy->setActive(true);  // the template is inactive; its copies must show
        fall(*copy);
    }
}

Routine BusToDesScene::trafficRoutine() {
    for (;;) {
        co_await wait(kTrafficFirstWait);
        if (isWon || arrayOfBuses.empty() || arrayOfTrafficPoints.empty()) co_return;
        Random& rnd = engine().random;
        Object* car = arrayOfBuses[static_cast<size_t>(rnd.range(0, static_cast<int>(arrayOfBuses.size())))].get();
        Object* lane = arrayOfTrafficPoints[static_cast<size_t>(rnd.range(0, static_cast<int>(arrayOfTrafficPoints.size())))].get();
        Object* parent = arrayOfBuses[0] ? arrayOfBuses[0]->parent() : nullptr;
        Scene* s = scene();
        if (car && lane && s) {
            Object* copy = s->instantiate(*car, parent);
            copy->setPosition({lane->position().x, kTrafficStartY, 0});
            copy->setActive(true);
        }
        co_await wait(kTrafficEvery);
    }
}

float BusToDesScene::progress() const {
    Object* bar = loadingFillAmount.get();
    return bar && bar->image ? bar->image->fillAmount : 0.0f;
}

void BusToDesScene::setProgress(float value) {
    if (Object* bar = loadingFillAmount.get(); bar && bar->image) bar->image->setFillAmount(value);
}

// The bar grows with game time, so the trip lasts as long at any frame rate and stands still
// while the game is paused.
void BusToDesScene::update() {
    if (isWon) return;
    setProgress(progress() + engine().time.deltaTime / kTripSeconds);
    // Sums of small steps fall a hair short of 1 in single precision: the last step ends the trip.
    constexpr float kLastStep = 1e-4f;
    if (progress() < 1.0f - kLastStep) return;
    setProgress(1.0f);
    isWon = true;
    isBusReachedToSchool = true;
    if (Object* b = nextButton.get()) b->setActive(true);
}

void BusToDesScene::knockBack(float amount) {
    if (isWon) return;
    setProgress(progress() - amount);
}

}  // namespace td
