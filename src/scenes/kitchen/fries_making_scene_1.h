// Fries, stage 1: each potato rides in on its board. Tap it and the peeler comes up; rub the
// peeler over it until it is peeled, then put it on the plate, which carries it off.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class FriesMakingScene_1 : public CookingStage {
public:
    TD_SCRIPT(FriesMakingScene_1)
    void bind(Fields& f) override;
    void start() override;

    // In order, each on a holder of its own; the first is the current one. Each has a tap part
    // (waking the peeler), a drag part (once peeled) and a child "Peeled" that the peeler rubs.
    std::vector<ObjRef> arrayOfPotatoObject;
    ObjRef peelerObject;  // comes up from below; child "ParticlePS", the shavings
    ObjRef endPlate;
    HintPath potatoHint;  // at the first potato, until it is tapped

    bool isPotatoTouched = false;
    bool isPeelingDone = false;

protected:
    bool stageOffers(Object& o) override;
    bool cheersAtDrop(Object& item) override;
    void onStageTapped(Object& target) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;
    void onDroppedOn(Object& item, Object& target) override;

private:
    Object* current() const;
    void shavings(bool on);
    void nextPotato(Object& plated, Object* oldHolder);
};

}  // namespace td
