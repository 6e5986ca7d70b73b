// Fries, stage 2: drop the peeled potatoes into the chip cutter, each landing a little higher than
// the last, then tap the cutter to press them into sticks. Every potato's board slides in, however
// many there are, and the cutter answers only once the last potato has landed in it.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class FriesMakingScene_2 : public CookingStage {
public:
    TD_SCRIPT(FriesMakingScene_2)
    void bind(Fields& f) override;
    void start() override;

    std::vector<ObjRef> arrayOfPotatoObject;  // each on a holder of its own
    ObjRef FrierMachine;                      // children "PotatoPlace" and "PotatoSlices"
    std::vector<SpriteAsset> arrayOfFrierFrames;  // [0] at rest, [1] pressing
    AudioClip vegeCutSound;
    HintPath cutterHint;

    // The height in "PotatoPlace" where the next potato lands: taken at the drop, so two potatoes
    // in the air at once never land on each other.
    float differenceBetweenPotato = 0;
    int potatoesFalling = 0;

    static constexpr float kStep = 0.33f;

protected:
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;

private:
    Routine cut();
};

}  // namespace td
