/*
 * Turns each tap on the rider into one bounce: sounds, the riding animation, a push on the horse's
 * body and a step of the bar. The bar's image is itself the progress counter, read back through
 * fill() when the bounce ends to decide whether the next button appears.
 */
#include "scenes/playground/horse_riding_scene.h"

#include "characters/chosen.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void HorseRidingScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersOnHorse", arrayOfCharactersOnHorse)
        .field("myCharacterPlace", myCharacterPlace)
        .field("bounceEffectSound", bounceEffectSound)
        .field("ooiiooiiSound", ooiiooiiSound)
        .field("loadingBarFill", loadingBarFill)
        .field("rockingHorse", rockingHorse)
        .field("kick", kick).optional()
        .field("riderHint", riderHint).optional();
    f.field("currentCharacterOnHorse", currentCharacterOnHorse).state();
}

void HorseRidingScene::start() {
    DragDropScene::start();
    currentCharacterOnHorse = showChosenChild(arrayOfCharactersOnHorse);
    // Equal ends mean that no hint path was set, so no hand is shown.
    if (!(riderHint.from == riderHint.to)) showHint(riderHint);
}

// A missing bar or image reads as 0, which never reveals the next button.
float HorseRidingScene::fill() const {
    const Object* bar = loadingBarFill.get();
    return bar && bar->image ? bar->image->fillAmount : 0.0f;
}

void HorseRidingScene::onTapped(Object&) {
    hideHint();
    sound::effect(bounceEffectSound);
    sound::effect(ooiiooiiSound);
    if (Object* rider = currentCharacterOnHorse.get(); rider && rider->animator) rider->animator->play("CharacterOnHorse_Riding1");
    // The push tips the horse forwards; its spring brings it back and rocks it out.
    if (Object* horse = rockingHorse.get()) physics::addImpulse(*horse, {kick, 0});
    // The image keeps the fill in 0..1, so five steps of 0.2 end exactly full.
    if (Object* bar = loadingBarFill.get(); bar && bar->image) bar->image->setFillAmount(bar->image->fillAmount + kStep);
    // The bar is checked only after the wait, so the last bounce plays out before the button
    // appears.
    lockDuring(sequence().wait(kBounceSeconds).call([this] {
        sound::stopLoop();
        if (fill() >= 1.0f) revealNextButton();
    }));
}

}  // namespace td
