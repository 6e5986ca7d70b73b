// Omelet, stage 3: light the burner, pour oil into the pan, pour the eggs in; the omelet cooks
// for 3 s, the plate slides in, and the omelet goes onto it.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class OmeletMakingScene_3 : public CookingStage {
public:
    TD_SCRIPT(OmeletMakingScene_3)
    void bind(Fields& f) override;

    ObjRef PotObject;  // children "oilLayer" and "omleteInPan" (its first child is the cooked look)
    ObjRef oilBottle;
    ObjRef omeletBowl;  // cleared once poured
    ObjRef endPlate;    // child "Point"
    AudioClip fryingSound;

    bool isOilDone = false;
    ObjRef currentProcessingOmelet;  // cooked in the pan, waiting for the plate

    static constexpr float kCookSeconds = 3.0f;

protected:
    bool stageOffers(Object& o) override;
    void onBurnerLit() override;
    void onDroppedOn(Object& item, Object& target) override;

private:
    Object* omelet() const;
};

}  // namespace td
