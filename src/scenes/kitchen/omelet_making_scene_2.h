// Omelet, stage 2: pour the bowl of onion and the bowl of tomato into the eggs, in either order.
// Both bowls empty as they pour.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class OmeletMakingScene_2 : public CookingStage {
public:
    TD_SCRIPT(OmeletMakingScene_2)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainBowl;    // children "OnionLayer" and "TomatoLayer"
    ObjRef OnionBowl;   // cleared once poured
    ObjRef TomatoBowl;  // cleared once poured

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
