// The child's bus on the road trip: dragged sideways by the finger (a Draggable that follows by
// physics moves, kept on the bus's row), let go, it settles into the nearest lane. A crash blinks
// it and takes its collider away for a while; the bus keeps that time itself, so a car that goes
// meanwhile cannot leave it without one.
#pragma once
#include "interaction/drag_drop_scene.h"
#include "platform/tween/tween.h"

namespace td {

class BusController : public DragDropScene {
public:
    TD_SCRIPT(BusController)
    void bind(Fields& f) override;
    void start() override;

    HintPath hint;  // shown until the child first takes the bus

    static constexpr float kRowY = -3.615f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kBlinkSeconds = 0.25f;
    static constexpr int kBlinks = 4;
    static constexpr float kImmuneSeconds = 1.8f;

    // A crash: one vibration, the bar knocked back, the bus blinks and cannot crash again for
    // kImmuneSeconds. Ignored while it still recovers from the last one.
    void crash();
    bool recovering() const { return recovering_; }
    // The lane whose x is nearest the bus's; on a tie the one listed first.
    static int nearestLane(float x, const std::vector<ObjRef>& lanes);

protected:
    void onPickedUp(Object& bus) override;
    void onReleased(Object& bus) override;

private:
    Routine recover();
    TweenRef settle_;
    bool recovering_ = false;
};

}  // namespace td
