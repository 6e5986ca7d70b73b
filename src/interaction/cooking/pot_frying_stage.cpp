/*
 * Pours the oil, fries the food and waits for the tap that serves it. A drop is told apart by its
 * item: the bottle pours and then brings in the raw food's holder, while another item goes into
 * the pot and cooks. isChipsCooked is set when the layers have run, and it opens the cooked food
 * to the tap that ends the stage.
 */
#include "interaction/cooking/pot_frying_stage.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void PotFryingStage::bindFrying(Fields& f) {
    bindStage(f);
    f.field("PotObject", PotObject)
        .field("oilBottle", oilBottle)
        .field("chipsObject", chipsObject)
        .field("cookedChipsObject", cookedChipsObject)
        .field("fryingSound", fryingSound)
        .field("potHint", potHint);
    f.field("isOilDone", isOilDone).state().field("isChipsCooked", isChipsCooked).state();
}

bool PotFryingStage::stageOffers(Object& o) {
    if (&o == cookedChipsObject.get()) return isChipsCooked;
    return true;
}

void PotFryingStage::onDroppedOn(Object& item, Object&) {
    if (&item == oilBottle.get()) {
        pour(item, [this] {
            isOilDone = true;
            fireworkEffect();
            if (Object* c = chipsObject.get(); c && c->parent()) slideIn(*c->parent());
        });
        return;
    }
    // Into the hot oil: a plain move, then it cooks.
    Sequence s = sequence();
    s.then(tween::move(item, kInThePot, 1.0f));
    // Waits for the one-second move to end, so the food keeps its raised sorting on the way and
    // the frying sound starts on arrival.
    s.call(item, [this, &item] {
        lower(item);
        sound::loop(fryingSound);
    });
    // The effects are looked up by the object's name, so renaming the food in the scene means
    // renaming them too.
    s.then(layers(item.name));
    s.call(*this, [this] {
        sound::stopLoop();
        fireworkEffect();
        isChipsCooked = true;
        showHint(potHint);
    });
    lockDuring(s);
}

void PotFryingStage::onStageTapped(Object& cooked) {
    if (&cooked != cookedChipsObject.get() || !isChipsCooked) return;
    hideHint();
    // Switched off before the jump, so the food can't be served twice, even once the lock is gone.
    if (auto* t = cooked.script<TapTarget>()) t->enabled = false;
    lockDuring(sequence().then(tween::jump(cooked, kServed, 1, 1, 1.0f)).call(*this, [this] { stageDone(); }));
}

}  // namespace td
