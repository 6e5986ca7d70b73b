/*
 * Tips the bowl onto the board and then rolls the dough, each step bringing in what the next one
 * needs. start() slides the bowl in, and the end of its pour slides in the pin and shows the bar.
 * Rub ticks then pass the area's progress to the bar and to the dough's alpha. A full area sends
 * the pin home, and stageDone() follows its landing.
 */
#include "interaction/cooking/rolling_stage.h"

#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

void RollingStage::bindRolling(Fields& f) {
    bindStage(f);
    f.field("cuttingBoard", cuttingBoard)
        .field("mixtureBowl", mixtureBowl)
        .field("rollingPin", rollingPin)
        .field("rollingPinSound", rollingPinSound)
        .field("loadingBarBg", loadingBarBg)
        .field("loadingBarFill", loadingBarFill);
    f.field("isMixtureBowlDone", isMixtureBowlDone).state().field("isRollingPinDone", isRollingPinDone).state();
}

void RollingStage::start() {
    CookingStage::start();
    if (Object* b = mixtureBowl.get()) slideIn(*b);
}

// Gives null when the board, its layer or the layer's child is missing; the rolling then goes on
// without the fade-in.
Object* RollingStage::flatDough() const {
    Object* board = cuttingBoard.get();
    Object* layer = board ? board->child("DoughLayer") : nullptr;
    return layer ? layer->child(0) : nullptr;
}

void RollingStage::onDroppedOn(Object& bowl, Object&) {
    pour(bowl, [this] {
        isMixtureBowlDone = true;
        fireworkEffect();
        if (Object* pin = rollingPin.get()) slideIn(*pin);
        if (Object* bar = loadingBarBg.get()) bar->setActive(true);
    });
}

void RollingStage::onRubbed(Object&, RubArea& area) {
    if (!sound::loopPlaying()) sound::loop(rollingPinSound);
    cooking::setFill(loadingBarFill.get(), area.progress);
    // Progress doubles as alpha: a bar at 0.25 gives the dough an alpha of 0.25.
    if (Object* dough = flatDough()) cooking::setAlpha(*dough, area.progress);
}

void RollingStage::onRubbedFull(Object& pin, RubArea&) {
    sound::stopLoop();
    isRollingPinDone = true;
    // Ends the hold before the jump, or move ticks would go on placing the pin under the finger.
    handOff();
    if (Object* bar = loadingBarBg.get()) bar->setActive(false);
    cooking::setFill(loadingBarFill.get(), 0);
    lower(pin);
    lockDuring(sequence().then(tween::jump(pin, drag().previousPosition, 1, 1, 1.0f)).call(*this, [this] {
        // Off to the side along x, the other way from how it came up.
        if (Object* p = rollingPin.get()) tween::moveX(*p, kPinExitX, 1.0f);
        fireworkEffect();
        stageDone();
    }));
}

}  // namespace td
