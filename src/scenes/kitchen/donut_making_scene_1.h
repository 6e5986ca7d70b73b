// Donut, stage 1: pour the flour and the butter into the bowl, crack an egg, pour the milk, then
// beat the batter until the bar is full. Each thing answers only in its turn.
#pragma once
#include <vector>

#include "interaction/cooking/mixing_stage.h"

namespace td {

class DonutMakingScene_1 : public MixingStage {
public:
    TD_SCRIPT(DonutMakingScene_1)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainBowl;  // children "FlourLayer", "ButterLayer", "milkLayer", "FriedEgg"
    ObjRef flourBowl;
    ObjRef butterBowl;
    ObjRef eggTray;
    std::vector<ObjRef> arrayOfEggs;
    ObjRef milkBottle;
    AudioClip eggBreaking;

    bool isFlourPoured = false;
    bool isButterDone = false;
    bool isEggDone = false;
    bool isMilkDone = false;

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
