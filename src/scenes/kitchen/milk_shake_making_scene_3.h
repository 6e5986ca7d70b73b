// Milkshake, stage 3: put the straw into the glass. The milkshake is ready: the kitchen serves it.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class MilkShakeMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(MilkShakeMakingScene_3)
    void bind(Fields& f) override;
    void start() override;

    ObjRef strawObject;
    ObjRef finalGlass;  // child "straw in glass", hidden until the straw is in

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
