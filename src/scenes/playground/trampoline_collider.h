// On the trampoline: counts a bounce once per flight, only for a child landing from above, and
// shows the stretched mat until a little after the child has left it.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class TrampolineCollider : public Script {
public:
    TD_SCRIPT(TrampolineCollider)
    void bind(Fields& f) override;
    void awake() override;
    void onCollisionEnter(Object* other) override;
    void onCollisionExit(Object* other) override;

    static constexpr float kStretchAfter = 0.2f;  // seconds the stretched mat outlasts the contact

    std::vector<std::string> arrayOfAnimationClipNames;  // the child's jumps, one drawn per bounce
    std::vector<SpriteAsset> arrayOfTampolineFrames;     // [0] at rest, [1] stretched

    int bounces = 0;

private:
    void showFrame(size_t i);
    int countedFlight_ = 0;
    Sequence settle_;
};

}  // namespace td
