/*
 * Steers the bus through dragging, settling and crashing. Picking it up kills any glide still
 * running, and letting it go starts a new one towards the nearest lane. A crash starts a routine
 * that fades the bus and switches its collider off for a while, and the recovering flag turns
 * further crashes away until that routine ends.
 */
#include "scenes/bus/bus_controller.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "scenes/bus/bus_to_des_scene.h"

namespace td {

void BusController::bind(Fields& f) {
    bindKit(f);
    f.field("hint", hint).optional();
    f.field("recovering", recovering_).state();
}

void BusController::start() {
    DragDropScene::start();
    // Equal ends mean there is no path to show.
    if (!(hint.from == hint.to)) showHint(hint);
}

void BusController::onPickedUp(Object&) {
    // A new grab takes over from the settling glide at once.
    settle_.kill();
}

int BusController::nearestLane(float x, const std::vector<ObjRef>& lanes) {
    int best = 0;
    // Starting at infinity lets the first living lane win. Dead handles are skipped but still
    // counted, so the result indexes the list as given; with no living lane it is 0, which is why
    // onReleased() checks the list and the handle.
    float bestDistance = INFINITY;
    for (size_t i = 0; i < lanes.size(); ++i) {
        Object* lane = lanes[i].get();
        if (!lane) continue;
        const float d = std::fabs(lane->position().x - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void BusController::onReleased(Object& bus) {
    release();  // where it is; the loop sound stops
    BusToDesScene* trip = BusToDesScene::instance();
    if (!trip || trip->arrayOfTrafficPoints.empty()) return;
    Object* lane = trip->arrayOfTrafficPoints[static_cast<size_t>(nearestLane(bus.position().x, trip->arrayOfTrafficPoints))].get();
    if (!lane) return;
    // The glide into the lane is made of physics moves too, so a car met on the way still counts.
    ObjRef ref = bus.ref();
    // Only x glides, while y is pinned to the row.
    settle_ = tween::value(bus, bus.position().x, lane->position().x, kSettleSeconds, [ref](float x) {
        if (Object* b = ref.get()) physics::movePosition(*b, {x, kRowY});
    });
}

void BusController::crash() {
    if (recovering_) return;
    startRoutine(recover());
}

Routine BusController::recover() {
    recovering_ = true;
    Object* bus = object();
    engine().device.vibrate();
    if (BusToDesScene* trip = BusToDesScene::instance()) trip->knockBack(BusToDesScene::kCrashCost);
    tween::color(*bus, {1, 1, 1, 0}, kBlinkSeconds).loops(kBlinks, LoopType::Restart);
    if (bus->collider) bus->collider->enabled = false;
    co_await wait(kImmuneSeconds);
    // Each blink runs towards alpha 0, so full white has to be put back by hand. The four blinks
    // of 0.25 s take 1 s, within the 1.8 s wait.
    if (bus->sprite) bus->sprite->color = {1, 1, 1, 1};
    if (bus->collider) bus->collider->enabled = true;
    recovering_ = false;
}

}  // namespace td
