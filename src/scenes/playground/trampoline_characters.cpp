#include "scenes/playground/trampoline_characters.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace td {

void trampoline_characters::bind(Fields& f) {
    f.field("bounce", bounce).optional()
        .field("steer", steer).optional()
        .field("wobble", wobble).optional()
        .field("maxDrift", maxDrift).optional();
    f.field("flight", flight_).state();
}

void trampoline_characters::awake() { contactTags = {"trampoline"}; }

bool trampoline_characters::landsOn(const Object& trampoline) const {
    Rect self, mat;
    if (!object()->colliderBounds(self) || !trampoline.colliderBounds(mat)) return false;
    return self.min.y >= mat.max.y - kTopSlack;
}

float trampoline_characters::bounceSpeed() const {
    const Object* o = object();
    const float mass = o->body && o->body->mass > 0 ? o->body->mass : 1.0f;
    return bounce / mass;
}

void trampoline_characters::onCollisionEnter(Object* other) {
    if (kickedFlight_ == flight_ || !landsOn(*other)) return;
    kick(*other);
}

// The same speed up every time, never added to what the landing left: no bounce outgrows the last.
void trampoline_characters::kick(const Object& trampoline) {
    Object& self = *object();
    kickedFlight_ = flight_;
    kickHeight_ = self.position().y;
    const float off = self.position().x - trampoline.position().x;
    const float vx = std::clamp(0.5f * physics::velocity(self).x + steer * off + engine().random.range(-wobble, wobble), -maxDrift, maxDrift);
    physics::setVelocity(self, {vx, bounceSpeed()});
}

void trampoline_characters::afterPhysics() {
    if (kickedFlight_ == flight_ && object()->position().y > kickHeight_ + kNewFlight) ++flight_;
}

}  // namespace td
