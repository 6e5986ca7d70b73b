// A stage that fries something in a pot of oil and serves it with a tap (the fries' chips, the
// noodles): light the burner, pour the oil (the bottle's Pour part and the pot's "oilLayer"), put
// the raw food in (it moves into the pot, then its raw look fades while the cooked one, a sprite
// in the pot, shows: LayerEffects named after the food), and tap the cooked food to take it out.
//
// A stage script derives from it, calls bindFrying(f) in its bind() and brings the oil bottle in
// when its stage says (at the start, or once the burner is lit).
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class PotFryingStage : public CookingStage {
public:
    ObjRef PotObject;  // child "oilLayer"
    ObjRef oilBottle;
    ObjRef chipsObject;        // the raw food, on a holder; its child sprites are its raw look
    ObjRef cookedChipsObject;  // in the pot, transparent until cooked
    AudioClip fryingSound;
    HintPath potHint;

    bool isOilDone = false;
    bool isChipsCooked = false;

    static constexpr Vec3 kInThePot{2.153f, -0.855f, 0};
    static constexpr Vec3 kServed{-2.81f, -1.61f, 0};

protected:
    void bindFrying(Fields& f);

    bool stageOffers(Object& o) override;
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;
};

}  // namespace td
