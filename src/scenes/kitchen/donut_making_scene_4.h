// Donut, stage 4: light the burner, pour oil into the pan, fry the donut in it until it browns,
// and put it on the plate. A fried donut dropped off the plate goes back into the pan.
#pragma once
#include "interaction/cooking/cooking_stage.h"

namespace td {

class DonutMakingScene_4 : public CookingStage {
public:
    TD_SCRIPT(DonutMakingScene_4)
    void bind(Fields& f) override;

    ObjRef myPanObject;  // children "oilLayer" and "SandWichPoint" (where the donut lands)
    ObjRef oilBottle;
    ObjRef donutObject;  // on a holder; its first child is its fried look
    ObjRef endPlate;     // child "Donut"
    AudioClip fryingSound;
    AudioClip friedLine;  // said when the donut is golden: now onto the plate
    HintPath panHint;
    HintPath plateHint;

    bool isOilDone = false;
    bool isDonutCooked = false;
    ObjRef currentDonutToProcess;  // fried, in the pan, waiting for the plate

    static constexpr float kFrySeconds = 2.0f;

protected:
    void onBurnerLit() override;
    bool stageOffers(Object& o) override;
    bool accepts(Object& item, Object& target) override;
    bool cheersAtDrop(Object& item) override;
    void onPickedUp(Object& item) override;
    void onDroppedOn(Object& item, Object& target) override;

private:
    void fry(Object& donut, Object& pan);
};

}  // namespace td
