// Sandwich, stage 4: each sandwich item rides in on its holder; laid on the plate, it becomes the
// plate's layer of the same name. The last one finishes the sandwich.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class SandwichMakingScene_4 : public CookingStage {
public:
    TD_SCRIPT(SandwichMakingScene_4)
    void bind(Fields& f) override;
    void start() override;

    std::vector<ObjRef> arrayOfItems;  // in order, each on a holder of its own
    ObjRef endPlate;                   // per item a transparent child of the same name: its layer

protected:
    bool stageOffers(Object& o) override;
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
