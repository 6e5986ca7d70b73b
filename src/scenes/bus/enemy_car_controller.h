// A car of the road trip's traffic: it keeps to its lane, slows as it nears desY and goes there;
// touching the child's bus is a crash, which the bus itself sits out (BusController::crash).
#pragma once
#include "platform/scene/script.h"

namespace td {

class EnemyCarController : public Script {
public:
    TD_SCRIPT(EnemyCarController)
    void bind(Fields& f) override;
    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(Object* other) override;

    float desY = -17;  // where the car leaves the road

    static constexpr float kPull = 0.25f;       // share of the way left covered per second
    static constexpr float kGoneWithin = 0.1f;  // this close to desY, the car is gone
    static constexpr const char* kBusTag = "Player";
};

}  // namespace td
