// Sandwich, stage 1: light the burner, toast the bread slices on the pan one at a time, and put
// each on the plate.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class SandwichMakingScene_1 : public CookingStage {
public:
    TD_SCRIPT(SandwichMakingScene_1)
    void bind(Fields& f) override;
    void start() override;

    // All on one holder. Each slice's first child is its toasted look; the eighth letter of its
    // name ("Bread (1)") names its place on the plate, "Point (1)".
    std::vector<ObjRef> arrayOfBreads;
    ObjRef myPanObject;  // child "SandWichPoint": where a slice lands
    ObjRef endPlate;
    AudioClip fryingSound;
    HintPath panHint, plateHint;

    ObjRef currentBreadToProcess;  // the toasted slice on the pan, waiting for the plate

    // The slice's place on the plate, or null (and a log line) when its name does not give one.
    static Object* platePoint(const Object& plate, const Object& slice);

protected:
    bool stageOffers(Object& o) override;
    bool accepts(Object& item, Object& target) override;
    void onBurnerLit() override;
    void onPickedUp(Object& item) override;
    void onDroppedOn(Object& item, Object& target) override;
};

}  // namespace td
