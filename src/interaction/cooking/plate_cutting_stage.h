// A stage that cuts things on a plate, one after another (the sandwich's vegetables, the
// milkshake's fruit): each rides in on a holder of its own, is put on the plate and then tapped
// there, where its animator cuts it; it stays on the plate while its holder leaves, and the next
// one comes in. Each item has a Draggable and a TapTarget declared "enabled": false (the kit turns
// the one into the other once the item lies on the plate).
//
// A stage script derives from it and calls bindCutting(f, "vegeCutSound") in its bind(), naming
// its cutting sound's field as its scene file does.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class PlateCuttingStage : public CookingStage {
public:
    void start() override;

    std::vector<ObjRef> arrayOfVegetables;  // in order; an animator on each plays its cutting
    ObjRef endPlate;                        // child "Point"
    AudioClip cutSound;
    HintPath plateHint;

    ObjRef currentVegetable;  // on the plate, waiting to be cut

protected:
    void bindCutting(Fields& f, const char* cutSoundField);

    bool stageOffers(Object& o) override;
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;
};

}  // namespace td
