// Donut, stage 2: tip the batter onto the cutting board and roll it flat with the rolling pin
// until the bar is full. The board, the bowl's pour and the pin's line are the scene file's.
#pragma once
#include "interaction/cooking/rolling_stage.h"

namespace td {

class DonutMakingScene_2 : public RollingStage {
public:
    TD_SCRIPT(DonutMakingScene_2)
    void bind(Fields& f) override { bindRolling(f); }
};

}  // namespace td
