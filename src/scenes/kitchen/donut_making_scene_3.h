// Donut, stage 3: tap the dough cutter, which comes down on the rolled dough and stamps out the
// donuts. It works once; nothing else answers.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class DonutMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(DonutMakingScene_3)
    void bind(Fields& f) override;
    void start() override;

    ObjRef doughCutter;  // a Cutter part and a TapTarget on its collider
    ObjRef doughLayer;   // the rolled dough; its children are the cut shapes
    HintPath cutterHint;

protected:
    void onStageTapped(Object& target) override;
};

}  // namespace td
