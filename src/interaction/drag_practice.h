// A practice table for the drag kit: carry the apple into the basket, then scrub the star clean
// with the sponge. Content authors and QA try the cycle on it, the kit's tests drive it, and it is
// the worked example of a scene on the kit: its scene file declares the parts, this holds the rules.
#pragma once
#include "interaction/drag_drop_scene.h"

namespace td {

class DragPractice : public DragDropScene {
public:
    TD_SCRIPT(DragPractice)
    void bind(Fields& f) override;
    void start() override;

    ObjRef apple, basket, sponge, dirtyStar, scrubBar;
    HintPath appleHint;  // points at the apple until it is in the basket
    bool appleInBasket = false;
    bool starClean = false;

protected:
    bool offers(Object& part) override;
    void onDroppedOn(Object& item, Object& target) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;

private:
    void nextTask();
};

}  // namespace td
