// Milkshake, stage 1: each fruit rides in on its board; put it on the plate and tap it to cut it
// there. It works as the sandwich's vegetables do (PlateCuttingStage), with its own cutting sound.
#pragma once
#include "interaction/cooking/plate_cutting_stage.h"

namespace td {

class MilkShakeMakingScene_1 : public PlateCuttingStage {
public:
    TD_SCRIPT(MilkShakeMakingScene_1)
    void bind(Fields& f) override { bindCutting(f, "vegeCut"); }
};

}  // namespace td
