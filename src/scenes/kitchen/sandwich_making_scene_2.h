// Sandwich, stage 2: light the burner, pour oil into the pan, crack an egg into it, and put the
// fried egg on the plate. The sizzle the oil starts is the stage's own: a failed drop does not
// silence it for good, and it stops when the egg leaves the pan.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class SandwichMakingScene_2 : public CookingStage {
public:
    TD_SCRIPT(SandwichMakingScene_2)
    void bind(Fields& f) override;

    ObjRef oilBottle;
    ObjRef eggTray;
    std::vector<ObjRef> arrayOfEggs;
    ObjRef myPanObject;  // children "oilLayer" and "SandWichPoint" (the fried egg)
    ObjRef endPlate;     // child "Egg"
    AudioClip eggBreaking;
    AudioClip fryingSound;

    bool isOilDone = false;
    bool isEggDone = false;
    ObjRef currentEggLayer;  // the fried egg in the pan, waiting for the plate

protected:
    bool stageOffers(Object& o) override;
    void onBurnerLit() override;
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
