// A stage that tips a bowl of mixture onto the cutting board and rolls it flat with the rolling
// pin until the bar is full (the donut's and the noodles' second stages). The pin rides on one
// line: its Draggable's area has the same min and max x, so only the finger's y moves it. A
// RubArea on the board (accepting the pin) counts the ticks with the pin over it; the flat dough,
// the first child of the board's "DoughLayer", shows as the bar fills.
//
//   {"name": "rollingPin", "scripts": [{"class": "Draggable", "fields": {"area": [1.96, -2.67, 1.96, -1.29]}},
//     {"class": "Holder", "fields": {"axis": "y", "in": -2.67, "out": -6}}, ...]}
//
// The bowl's pour (its Pour part and the layer effects named after it) is scene data; a stage
// script derives from it and calls bindRolling(f) in its bind().
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class RollingStage : public CookingStage {
public:
    void start() override;

    ObjRef cuttingBoard;  // child "DoughLayer", whose first child is the rolled-out dough
    ObjRef mixtureBowl;
    ObjRef rollingPin;
    AudioClip rollingPinSound;
    ObjRef loadingBarBg;
    ObjRef loadingBarFill;

    bool isMixtureBowlDone = false;
    bool isRollingPinDone = false;

    static constexpr float kPinExitX = 11;

protected:
    void bindRolling(Fields& f);

    void onDroppedOn(Object& item, Object& target) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;

private:
    Object* flatDough() const;
};

}  // namespace td
