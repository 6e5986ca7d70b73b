// Sandwich, stage 3: each vegetable rides in on its holder; put it on the plate and tap it to cut
// it there, and its holder leaves. The cutting on the plate is the kit's (PlateCuttingStage).
#pragma once
#include "interaction/cooking/plate_cutting_stage.h"

namespace td {

class SandwichMakingScene_3 : public PlateCuttingStage {
public:
    TD_SCRIPT(SandwichMakingScene_3)
    void bind(Fields& f) override { bindCutting(f, "vegeCutSound"); }
};

}  // namespace td
