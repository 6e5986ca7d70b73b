// Noodles, stage 5: top the noodles with herbs and hot sauce, in either order; then the pepper
// shaker comes, and its pepper finishes the dish.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class NoodlesMakingScene_5 : public CookingStage {
public:
    TD_SCRIPT(NoodlesMakingScene_5)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainPlate;     // children "HerbsOnNoodles", "HotSauceLayer", "PepperInPlate"
    ObjRef mintBowl;      // "MintBowl"; cleared once poured
    ObjRef ChilliSause;   // "HotSauceBottle"; cleared once poured
    ObjRef pepperBottle;  // its Pour part shakes no rattle and shows the shaking frame

    bool isPepperDone = false;

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
