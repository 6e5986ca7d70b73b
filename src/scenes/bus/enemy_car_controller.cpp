#include "scenes/bus/enemy_car_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "scenes/bus/bus_controller.h"
#include "scenes/bus/bus_to_des_scene.h"
#include "services/sound.h"

namespace td {

void EnemyCarController::bind(Fields& f) { f.field("desY", desY).optional(); }

// Only the child's bus counts: cars that catch up with each other just drive on (their layer
// does not meet their own either).
void EnemyCarController::awake() { contactTags = {kBusTag}; }

// A physics move each step, so the bus's body meets the car on the way.
void EnemyCarController::fixedUpdate() {
    Object* car = object();
    const Vec3 p = car->position();
    if (std::fabs(p.y - desY) < kGoneWithin) {
        car->destroy();
        return;
    }
    const float share = std::clamp(engine().time.deltaTime * kPull, 0.0f, 1.0f);
    physics::movePosition(*car, {p.x, p.y + (desY - p.y) * share});
}

void EnemyCarController::onCollisionEnter(Object* other) {
    if (!other) return;
    log::info(other->name);
    if (BusToDesScene* trip = BusToDesScene::instance()) sound::effect(trip->crashSound);
    if (auto* bus = other->script<BusController>()) bus->crash();
}

}  // namespace td
