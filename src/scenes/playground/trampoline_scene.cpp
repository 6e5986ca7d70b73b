/*
 * Keeps the score of the trampoline game: TrampolineCollider finds the scene through instance()
 * and calls bounced(), which plays the sounds, fills the bar and, once it is full, reveals the
 * next button.
 */
#include "scenes/playground/trampoline_scene.h"

#include "characters/chosen.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void TrampolineScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("trampolineObject", trampolineObject)
        .field("bounceEffectSound", bounceEffectSound)
        .field("ooiiooiiSound", ooiiooiiSound)
        .field("airSound", airSound)
        .field("loadingBarFill", loadingBarFill)
        .field("refreshButton", refreshButton)
        .field("trampolineHint", trampolineHint).optional();
    f.field("isWin", isWin).state().field("currentCharacterFront", currentCharacterFront).state();
}

// Registering here is what lets instance() find the scene; TrampolineCollider skips its report
// when it gets null.
void TrampolineScene::awake() { engine().services.provide(*this); }

TrampolineScene* TrampolineScene::instance() { return engine().services.find<TrampolineScene>(); }

void TrampolineScene::start() {
    DragDropScene::start();
    // From here on physics has the child: it drops onto the trampoline.
    currentCharacterFront = showChosenChild(arrayOfCharactersFront);
    // A path whose two ends are equal counts as no hint, which covers a scene that leaves this
    // optional field out.
    if (!(trampolineHint.from == trampolineHint.to)) showHint(trampolineHint);
}

void TrampolineScene::bounced() {
    sound::effect(bounceEffectSound);
    sound::effect(ooiiooiiSound);
    sound::effect(airSound);
    Object* bar = loadingBarFill.get();
    if (!bar || !bar->image) return;
    // The image keeps the fill in 0..1: ten steps of 0.1 end full.
    bar->image->setFillAmount(bar->image->fillAmount + kStep);
    // The bar stays full on later bounces, so isWin keeps the button from being revealed again.
    if (bar->image->fillAmount >= 1.0f && !isWin) {
        isWin = true;
        revealNextButton();
    }
}

void TrampolineScene::fell() {
    if (isWin) return;
    if (Object* b = refreshButton.get()) b->setActive(true);
}

}  // namespace td
