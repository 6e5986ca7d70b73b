/*
 * Fries the chips in a fixed order: the lit burner brings the bottle, the poured oil brings the
 * chips, and the fried chips wait for a tap. isChipsCooked separates the frying from the serving,
 * and both stageOffers and onStageTapped check it.
 */
#include "scenes/kitchen/fries_making_scene_3.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void FriesMakingScene_3::bind(Fields& f) {
    bindStage(f);
    f.field("PotObject", PotObject)
        .field("oilBottle", oilBottle)
        .field("chipsObject", chipsObject)
        .field("cookedChipsObject", cookedChipsObject)
        .field("fryingSound", fryingSound)
        .field("potHint", potHint);
    f.field("isOilDone", isOilDone).state().field("isChipsCooked", isChipsCooked).state();
}

void FriesMakingScene_3::onBurnerLit() {
    if (Object* b = oilBottle.get()) slideIn(*b);
}

bool FriesMakingScene_3::stageOffers(Object& o) {
    if (&o == cookedChipsObject.get()) return isChipsCooked;
    return true;
}

void FriesMakingScene_3::onDroppedOn(Object& item, Object&) {
    if (&item == oilBottle.get()) {
        pour(item, [this] {
            isOilDone = true;
            fireworkEffect();
            if (Object* c = chipsObject.get(); c && c->parent()) slideIn(*c->parent());
        });
        return;
    }
    // The chips into the hot oil: a plain move, then they fry.
    Sequence s = sequence();
    // The steps run in order: the chips reach the pot, the sound starts, the layers play, and the
    // last call stops the sound. The loop therefore lasts as long as the layers do.
    s.then(tween::move(item, kInThePot, 1.0f));
    s.call(item, [this, &item] {
        lower(item);
        sound::loop(fryingSound);
    });
    s.then(layers(item.name));
    s.call(*this, [this] {
        sound::stopLoop();
        fireworkEffect();
        // From here on stageOffers lets the cooked chips be tapped.
        isChipsCooked = true;
        showHint(potHint);
    });
    lockDuring(s);
}

void FriesMakingScene_3::onStageTapped(Object& chips) {
    if (&chips != cookedChipsObject.get() || !isChipsCooked) return;
    hideHint();
    if (auto* t = chips.script<TapTarget>()) t->enabled = false;
    lockDuring(sequence().then(tween::jump(chips, kServed, 1, 1, 1.0f)).call(*this, [this] { stageDone(); }));
}

}  // namespace td
