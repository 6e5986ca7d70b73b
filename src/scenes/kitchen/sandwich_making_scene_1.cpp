/*
 * Moves slices from their holder to the pan and on to the plate, one at a time.
 * currentBreadToProcess carries the state: null means the pan is free for a slice, and a set value
 * names the toasted slice that has to go to the plate. stageOffers(), accepts() and the hints all
 * read it. Landed slices leave arrayOfBreads, and the stage is done when the list is empty.
 */
#include "scenes/kitchen/sandwich_making_scene_1.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/sound.h"

namespace td {

void SandwichMakingScene_1::bind(Fields& f) {
    bindStage(f);
    f.field("arrayOfBreads", arrayOfBreads)
        .field("myPanObject", myPanObject)
        .field("endPlate", endPlate)
        .field("fryingSound", fryingSound)
        .field("panHint", panHint)
        .field("plateHint", plateHint);
    f.field("currentBreadToProcess", currentBreadToProcess).state();
}

Object* SandwichMakingScene_1::platePoint(const Object& plate, const Object& slice) {
    // The name's eighth letter picks the place: a shorter name has none.
    if (slice.name.size() < 8) {
        log::error("\"" + slice.name + "\" is too short a slice name to name its place on the plate");
        return nullptr;
    }
    // Index 7 is the eighth letter: "Bread (1)" has '1' there and gives "Point (1)". One character
    // is read, so "Bread (12)" would also give "Point (1)"; the numbers must stay single digits.
    const std::string point = std::string("Point (") + slice.name[7] + ")";
    Object* p = plate.child(point);
    if (!p) log::error("the plate has no \"" + point + "\" for \"" + slice.name + "\"");
    return p;
}

void SandwichMakingScene_1::start() {
    CookingStage::start();
    // Checked once here, so a broken file is told at load and the slice still lands on the plate.
    if (Object* plate = endPlate.get())
        for (const ObjRef& s : arrayOfBreads)
            if (Object* slice = s.get()) platePoint(*plate, *slice);
    // The slices share one holder, so sliding in the first slice's parent brings them all.
    if (!arrayOfBreads.empty())
        if (Object* first = arrayOfBreads[0].get(); first && first->parent()) slideIn(*first->parent());
}

void SandwichMakingScene_1::onBurnerLit() {
    for (const ObjRef& s : arrayOfBreads)
        if (Object* slice = s.get()) cooking::throb(*slice);
}

bool SandwichMakingScene_1::stageOffers(Object& o) {
    if (!cooking::has(arrayOfBreads, &o)) return true;
    // While one slice lies on the pan, only it answers.
    Object* onPan = currentBreadToProcess.get();
    return !onPan || onPan == &o;
}

bool SandwichMakingScene_1::accepts(Object& item, Object& target) {
    // An untoasted slice may go only to the pan and the toasted one only to the plate, so no slice
    // is toasted twice or served raw.
    const bool toasted = currentBreadToProcess.get() == &item;
    if (&target == myPanObject.get()) return !toasted;
    if (&target == endPlate.get()) return toasted;
    return false;
}

void SandwichMakingScene_1::onPickedUp(Object& item) {
    CookingStage::onPickedUp(item);
    showHint(currentBreadToProcess.get() == &item ? plateHint : panHint);
}

void SandwichMakingScene_1::onDroppedOn(Object& slice, Object& target) {
    if (&target == myPanObject.get()) {
        Object* point = target.child("SandWichPoint");
        Sequence s = sequence();
        s.then(tween::jump(slice, point ? point->position() : target.position(), 1, 1, 1.0f));
        s.call(slice, [this, &slice] {
            lower(slice);
            hitEffect(slice);
            sound::loop(fryingSound);
        });
        if (slice.childCount() > 0) s.then(cooking::fadeTo(*slice.child(0), 1.0f, 2.0f));
        s.call(slice, [this, &slice] {
            sound::stopLoop();
            // Set after the toasted look has faded in over 2 s; from here on accepts() lets the
            // slice go to the plate and refuses it the pan.
            currentBreadToProcess = &slice;
        });
        lockDuring(s);
        return;
    }
    Object* point = platePoint(target, slice);
    lockDuring(sequence()
                   .then(tween::jump(slice, point ? point->position() : target.position(), 1, 1, 1.0f))
                   .call(slice, [this, &slice] {
                       lower(slice);
                       hitEffect(slice);
                       cooking::remove(arrayOfBreads, &slice);
                       // Clearing this frees the pan, so the slices still in the list are offered
                       // again.
                       currentBreadToProcess.reset();
                       if (arrayOfBreads.empty()) stageDone();
                   }));
}

}  // namespace td
