// On the bouncing child: each landing on the trampoline from above sends it up at one fixed speed,
// so every bounce rises as high as the last, wherever the trampoline caught it. Sideways it goes
// where the landing sends it, but never further than the trampoline can follow. A child left
// standing on the mat (a landing seen from the side) is sent up again, so play never stalls.
#pragma once
#include "platform/scene/script.h"

namespace td {

class trampoline_characters : public Script {
public:
    TD_SCRIPT(trampoline_characters)
    void bind(Fields& f) override;
    void awake() override;
    void onCollisionEnter(Object* other) override;
    void afterPhysics() override;

    // The kick, as the impulse that would lift the child from rest: the speed is bounce / mass.
    float bounce = 12;
    // Sideways: a wobble (up to this, in a fixed pattern) sends the child left or right each time,
    // and a landing off the mat's middle may add to it (steer times the distance).
    float steer = 0.0f;
    float wobble = 3.2f;
    float maxDrift = 3.2f;

    // The child has left the trampoline this many times (the fall from the start counts as one).
    int flight() const { return flight_; }
    // Whether the child's underside meets the trampoline's top: a landing, not a bump from the side.
    bool landsOn(const Object& trampoline) const;
    float bounceSpeed() const;

    static constexpr float kTopSlack = 0.2f;   // how far below the mat's top a landing may be seen
    static constexpr float kNewFlight = 0.5f;  // risen this far above the kick, the child is flying again
    static constexpr float kCatchMargin = 0.4f;  // a landing spot the trampoline covers by this much
    static constexpr int kStandTicks = 3;      // standing on the mat this long sends the child up again
    static constexpr float kWorldGravity = 9.81f;  // the physics world's pull, before the body's scale
    // Radians per flight of the wobble's two swings: a quick left-right and a slow wander, so it
    // never settles into a beat.
    static constexpr float kWobbleStep = 2.4f, kWanderStep = 0.83f;

private:
    void kick(const Object& trampoline);
    Object* standingOn() const;
    int flight_ = 1;
    int kickedFlight_ = 0;
    float kickHeight_ = 0;
    int standing_ = 0;
};

}  // namespace td
