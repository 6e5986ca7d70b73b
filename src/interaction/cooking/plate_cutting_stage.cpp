/*
 * Takes the items over the plate one by one, with the front of arrayOfVegetables as the one whose
 * holder is brought in. A drop makes the item current and turns its drag into a tap; the tap cuts
 * it, sends its holder off and erases the front entry. An empty list ends the stage. Until then
 * currentVegetable keeps the other items from being picked up while one waits on the plate.
 */
#include "interaction/cooking/plate_cutting_stage.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void PlateCuttingStage::bindCutting(Fields& f, const char* cutSoundField) {
    bindStage(f);
    f.field("arrayOfVegetables", arrayOfVegetables)
        .field("endPlate", endPlate)
        .field(cutSoundField, cutSound)
        .field("plateHint", plateHint);
    f.field("currentVegetable", currentVegetable).state();
}

void PlateCuttingStage::start() {
    CookingStage::start();
    if (!arrayOfVegetables.empty())
        if (Object* first = arrayOfVegetables[0].get(); first && first->parent()) slideIn(*first->parent());
}

bool PlateCuttingStage::stageOffers(Object& o) {
    if (!cooking::has(arrayOfVegetables, &o)) return true;
    Object* onPlate = currentVegetable.get();
    return !onPlate || onPlate == &o;
}

void PlateCuttingStage::onDroppedOn(Object& veg, Object& plate) {
    Object* point = plate.child("Point");
    // The lock lasts until the landing call has run, so a tap can't come before currentVegetable
    // is set.
    lockDuring(sequence()
                   .then(tween::jump(veg, point ? point->position() : plate.position(), 1, 1, 1.0f))
                   .call(veg, [this, &veg] {
                       lower(veg);
                       currentVegetable = &veg;
                       hitEffect(veg);
                       cooking::dragToTap(veg);
                       showHint(plateHint);  // now tap it to cut it
                   }));
}

void PlateCuttingStage::onStageTapped(Object& veg) {
    if (&veg != currentVegetable.get()) return;
    cooking::playAnimator(veg);
    sound::effect(cutSound);
    hideHint();
    if (auto* t = veg.script<TapTarget>()) t->enabled = false;
    // Read before the parent is cleared, because afterwards nothing leads from the item to its
    // holder.
    Object* holder = veg.parent();
    // It stays on the plate; its holder leaves without it.
    veg.setParent(nullptr);
    Sequence s = sequence();
    // Without a holder the sequence has just the call below, so the list still moves on.
    if (holder) s.then(slideOut(*holder));
    s.call(*this, [this] {
        // The front entry goes whichever item was cut, so cutting has to follow the list's order.
        // With A, B, C, cutting A leaves B, C and brings in B's holder; cutting C leaves nothing
        // and ends the stage.
        if (!arrayOfVegetables.empty()) arrayOfVegetables.erase(arrayOfVegetables.begin());
        if (arrayOfVegetables.empty()) {
            stageDone();
            return;
        }
        if (Object* next = arrayOfVegetables[0].get(); next && next->parent()) slideIn(*next->parent());
        currentVegetable.reset();
    });
    lockDuring(s);
}

}  // namespace td
