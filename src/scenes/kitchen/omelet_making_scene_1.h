// Omelet, stage 1: crack two eggs into the bowl, beat them with the whisk until the bar is full
// (only ticks with the whisk's tip in the eggs count), then shake in pepper and salt.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class OmeletMakingScene_1 : public CookingStage {
public:
    TD_SCRIPT(OmeletMakingScene_1)
    void bind(Fields& f) override;
    void start() override;

    ObjRef mainBowl;  // children "FriedEgg (1)", "FriedEgg (2)", "Peppers", "SaltLayer"
    ObjRef eggTray;
    std::vector<ObjRef> arrayOfEggs;
    ObjRef eggBeater;  // its first child is the tip
    std::vector<SpriteAsset> arrayOfEggBeaterFrames;  // [0] at rest, [1] turning
    ObjRef mixtureRenderer;                           // its sprite bounds are where beating counts
    std::vector<SpriteAsset> arrayOfMixtureFrames;    // [0], [1] while beating, [2] done
    ObjRef pepperBottle, saltBottle;
    AudioClip eggBreaking;
    ObjRef loadingBarBg;
    ObjRef loadingBarFill;

    bool isEggDone = false;
    int eggCount = 0;
    bool isMixtureDone = false;
    bool isPepperDone = false;
    bool isSaltDone = false;

    static constexpr int kEggs = 2;

protected:
    void onDragged(Object& item) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;
    void onDroppedOn(Object& item, Object& target) override;

private:
    void beaterFrame(size_t i);
    void fill(float amount);
};

}  // namespace td
