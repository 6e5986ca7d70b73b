// Noodles, stage 3: put the knife on the rolled dough; the board's knife cuts it into noodles,
// and 5.7 s later they are ready.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class NoodlesMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(NoodlesMakingScene_3)
    void bind(Fields& f) override;
    void start() override;

    ObjRef knifeObject;   // its Knife part holds the cutting loop and time
    ObjRef cuttingBoard;  // child "knifeObject" (the landing), a disabled animator that cuts

protected:
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
