// Sandwich, stage 3: each vegetable rides in on its holder; put it on the plate and tap it to cut
// it there, and its holder leaves.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class SandwichMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(SandwichMakingScene_3)
    void bind(Fields& f) override;
    void start() override;

    std::vector<ObjRef> arrayOfVegetables;  // in order; an animator on each plays its cutting
    ObjRef endPlate;                        // child "Point"
    AudioClip vegeCutSound;
    HintPath plateHint;

    ObjRef currentVegetable;  // on the plate, waiting to be cut

protected:
    bool stageOffers(Object& o) override;
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;
};

}  // namespace td
