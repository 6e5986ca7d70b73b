// Noodles, stage 4: light the burner, pour oil into the pot, put the cut noodles in to cook, and
// tap the cooked noodles to send them to the plate. The bottle stands in view from the start but
// waits for the burner; the cooking is the kit's (PotFryingStage).
#pragma once
#include "interaction/cooking/pot_frying_stage.h"

namespace td {

class NoodlesMakingScene_4 : public PotFryingStage {
public:
    TD_SCRIPT(NoodlesMakingScene_4)
    void bind(Fields& f) override { bindFrying(f); }
    void start() override;

protected:
    void onStageTapped(Object& target) override;
};

}  // namespace td
