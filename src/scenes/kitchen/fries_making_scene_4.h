// Fries, stage 4: shake pepper over the plate of chips and add the fried egg, in either order. The
// second one finishes the fries.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class FriesMakingScene_4 : public CookingStage {
public:
    TD_SCRIPT(FriesMakingScene_4)
    void bind(Fields& f) override;

    ObjRef endPlate;  // child "Peppers"
    ObjRef eggObject;
    ObjRef pepperBottle;

    bool isPepperDone = false;
    bool isEggDone = false;

    static constexpr Vec3 kEggOnPlate{0.542f, -1.962f, 0};

protected:
    void onDroppedOn(Object& item, Object& target) override;

private:
    void checkDone();
};

}  // namespace td
