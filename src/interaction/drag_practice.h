// A practice table for the drag kit: carry the apple into the basket, then scrub the star clean
// with the sponge. Content authors and QA use it to try the cycle on its own, and the kit's
// tests drive it.
#pragma once
#include "interaction/legacy_drag_drop_scene.h"

namespace td {

class DragPractice : public LegacyDragDropScene {
public:
    TD_SCRIPT(DragPractice)
    void bind(Fields& f) override;
    void start() override;

    ObjRef apple, basket, sponge, dirtyStar, scrubBar;
    bool appleInBasket = false;
    bool starClean = false;
    float scrubProgress = 0;
    static constexpr float kScrubStep = 0.01f;  // per tick of rubbing

protected:
    Object* candidateAt(Vec3 point) override;
    bool hintFor(const Object& item, Vec3& p1, float& angle, Vec3& p2) override;
    bool dropTest(Object& item) override;
    void successSequence(Object& item) override;
    void afterSnapBack(Object& item) override;

private:
    void pointAtNextTask();
    void finishIfDone();
};

}  // namespace td
