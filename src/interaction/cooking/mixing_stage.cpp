/*
 * Drives the beating step from the first rub to the beater's way home. Rub ticks feed one number,
 * the area's progress, to the bar and the mixture's look, and they also set the beater's turning
 * frame and start the sound loop. A full area hands the beater off before it is animated, so later
 * moves and the finger's lift no longer reach it. The beater goes back to its rest frame when the
 * tip leaves the mixture, when the finger lifts and when the bar is full.
 */
#include "interaction/cooking/mixing_stage.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void MixingStage::bindMixing(Fields& f) {
    bindStage(f);
    f.field("eggBeater", eggBeater)
        .field("arrayOfEggBeaterFrames", arrayOfEggBeaterFrames)
        .field("mixtureRenderer", mixtureRenderer)
        .field("arrayOfMixtureFrames", arrayOfMixtureFrames)
        .field("eggBeating", eggBeating)
        .field("loadingBarBg", loadingBarBg)
        .field("loadingBarFill", loadingBarFill);
    f.field("isMixtureDone", isMixtureDone).state();
}

void MixingStage::showBar(bool on) {
    if (Object* bar = loadingBarBg.get()) bar->setActive(on);
}

void MixingStage::beaterFrame(size_t i) {
    // An index past the list changes nothing, so a scene with a single frame keeps the beater at
    // rest.
    if (Object* b = eggBeater.get(); b && i < arrayOfEggBeaterFrames.size()) cooking::showFrame(*b, arrayOfEggBeaterFrames[i]);
}

void MixingStage::turnMixture(Object& mixture, const SpriteAsset& frame, float p) {
    if (!mixture.sprite || p > 0.9f) return;
    cooking::showFrame(mixture, frame);
    // At 0.2 the frame is mirrored, at 0.5 plain and at 0.75 mirrored again; at 0.95 the early
    // return keeps the last flip, which onRubbedFull() then clears.
    mixture.sprite->flipX = p <= 0.3f || p > 0.6f;
}

// The tip out of the mixture: the beater rests, but what it was saying goes on.
void MixingStage::onDragged(Object& item) {
    if (&item != eggBeater.get()) return;
    Object* tip = item.child(0);
    Object* mix = mixtureRenderer.get();
    // onDragged() runs before the rub test of the same tick, so a tip inside the mixture gets its
    // turning frame from onRubbed().
    if (tip && mix && drop::childPoint(*tip, *mix)) return;
    beaterFrame(0);
}

void MixingStage::onRubbed(Object&, RubArea& area) {
    beaterFrame(1);
    if (!sound::loopPlaying()) sound::loop(eggBeating);
    Object* mix = mixtureRenderer.get();
    if (mix && mix->sprite) mix->sprite->enabled = true;
    cooking::setFill(loadingBarFill.get(), area.progress);
    if (mix && !arrayOfMixtureFrames.empty()) turnMixture(*mix, arrayOfMixtureFrames[0], area.progress);
}

void MixingStage::onRubbedFull(Object& beater, RubArea&) {
    if (Object* mix = mixtureRenderer.get(); mix && mix->sprite) mix->sprite->flipX = false;
    sound::stopLoop();
    isMixtureDone = true;
    // Has to come before the jump: while the beater is held, move ticks would keep placing it
    // against the tween. previousPosition survives the hand-off and serves as the landing point.
    handOff();
    showBar(false);
    cooking::setFill(loadingBarFill.get(), 0);
    beaterFrame(0);
    lower(beater);
    lockDuring(sequence().then(tween::jump(beater, drag().previousPosition, 1, 1, 1.0f)).call(*this, [this] {
        // It slides away while the next button comes.
        if (Object* b = eggBeater.get()) slideOut(*b);
        fireworkEffect();
        stageDone();
    }));
}

void MixingStage::onReleased(Object& item) {
    CookingStage::onReleased(item);
    if (&item == eggBeater.get()) beaterFrame(0);
}

}  // namespace td
