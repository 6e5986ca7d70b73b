#include "scenes/playground/trampoline_characters.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "scenes/playground/trampoline_scene.h"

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
    standing_ = 0;
    const float up = bounceSpeed();
    const float off = self.position().x - trampoline.position().x;
    // The wobble follows a fixed pattern over the flights: it feels random to the child, and a
    // given way of moving the trampoline always plays the same.
    const float k = static_cast<float>(flight_);
    const float w = wobble * (0.6f * std::sin(k * kWobbleStep) + 0.4f * std::sin(k * kWanderStep + 1.0f));
    float vx = std::clamp(0.5f * physics::velocity(self).x + steer * off + w, -maxDrift, maxDrift);
    // Where it comes down stays within the trampoline's reach, however it was sent.
    Rect me, mat;
    const float pull = kWorldGravity * (self.body ? self.body->gravityScale : 1.0f);
    if (pull > 0 && self.colliderBounds(me) && trampoline.colliderBounds(mat)) {
        const float flight = 2 * up / pull;
        const float reach = (mat.size().x + me.size().x) / 2 - kCatchMargin;
        const float x = self.position().x;
        const float land = std::clamp(x + vx * flight, TrampolineScene::kMinX - reach, TrampolineScene::kMaxX + reach);
        vx = (land - x) / flight;
    }
    physics::setVelocity(self, {vx, up});
}

Object* trampoline_characters::standingOn() const {
    for (Object* o : physics::touching(*object()))
        if (o->tag == "trampoline" && landsOn(*o)) return o;
    return nullptr;
}

void trampoline_characters::afterPhysics() {
    if (kickedFlight_ == flight_ && object()->position().y > kickHeight_ + kNewFlight) ++flight_;
    // Resting on the mat: up again, as a new flight (this is no bounce of the count).
    Object* mat = standingOn();
    if (!mat || physics::velocity(*object()).y > 0.5f) {
        standing_ = 0;
        return;
    }
    if (++standing_ < kStandTicks) return;
    ++flight_;
    kick(*mat);
}

}  // namespace td
