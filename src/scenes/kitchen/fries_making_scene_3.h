// Fries, stage 3: light the burner, pour oil into the pot, put the chips in to fry, then tap the
// golden chips to take them out. The frying is the kit's (PotFryingStage); the bottle comes once
// the burner is lit.
#pragma once
#include "interaction/cooking/pot_frying_stage.h"

namespace td {

class FriesMakingScene_3 : public PotFryingStage {
public:
    TD_SCRIPT(FriesMakingScene_3)
    void bind(Fields& f) override { bindFrying(f); }

protected:
    void onBurnerLit() override {
        if (Object* b = oilBottle.get()) slideIn(*b);
    }
};

}  // namespace td
