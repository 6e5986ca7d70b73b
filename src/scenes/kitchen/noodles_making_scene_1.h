// Noodles, stage 1: pour the flour into the bowl, crack an egg, pour the milk, then beat the dough
// with the whisk until the bar is full. Each thing answers only in its turn.
#pragma once
#include <vector>

#include "interaction/cooking/mixing_stage.h"

namespace td {

class NoodlesMakingScene_1 : public MixingStage {
public:
    TD_SCRIPT(NoodlesMakingScene_1)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainBowl;  // children "FlourLayer", "milkLayer", "FriedEgg"
    ObjRef flourBowl;
    ObjRef eggTray;
    std::vector<ObjRef> arrayOfEggs;
    ObjRef milkBottle;
    AudioClip eggBreaking;

    bool isFlourPoured = false;
    bool isEggDone = false;
    bool isMilkDone = false;

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
