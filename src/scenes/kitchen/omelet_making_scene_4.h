// Omelet, stage 4: garnish the omelet with mint leaves and hot sauce, in either order. The last
// one finishes the omelet.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class OmeletMakingScene_4 : public CookingStage {
public:
    TD_SCRIPT(OmeletMakingScene_4)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainPlate;    // children "MintLeafs" and "HotSauce"
    ObjRef mintBowl;     // cleared once poured
    ObjRef ChilliSause;  // cleared once poured

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
