// Fries, stage 3: light the burner, pour oil into the pot, put the chips in to fry, then tap the
// golden chips to take them out.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class FriesMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(FriesMakingScene_3)
    void bind(Fields& f) override;

    ObjRef PotObject;  // child "oilLayer"
    ObjRef oilBottle;
    ObjRef chipsObject;        // the raw chips, on a holder; its child sprites are the sticks
    ObjRef cookedChipsObject;  // in the pot, transparent until fried
    AudioClip fryingSound;
    HintPath potHint;

    bool isOilDone = false;
    bool isChipsCooked = false;

    static constexpr Vec3 kInThePot{2.153f, -0.855f, 0};
    static constexpr Vec3 kServed{-2.81f, -1.61f, 0};

protected:
    bool stageOffers(Object& o) override;
    void onBurnerLit() override;
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;
};

}  // namespace td
