/*
 * Shows one picture card at a time as a timed sequence: the pop-up grows, stays and shrinks, while
 * the dimmer and the shine fade alongside. openPanel is the gate: OpenPanelAt sets it, closed
 * frees it, and taps in between are refused. The card's two pictures fade in on tweens outside the
 * sequence, so closed has to reset them itself.
 */
#include "scenes/school/mini_game_7.h"

#include <cstdlib>
#include <string>

#include "interaction/intro_title.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
// Both are black and differ only in alpha, so the fade changes how dark the room is and not its
// tint.
constexpr Color kDimmed{0, 0, 0, 0.5f};
constexpr Color kUndimmed{0, 0, 0, 0};

// The fade is stopped first, or it would go on colouring the image after it was cleared.
void clearImage(Object* o) {
    if (!o) return;
    tween::kill(*o);
    if (o->image) o->image->color = Color::clear();
}
}  // namespace

void MiniGame_7::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfButtons", arrayOfButtons)
        .field("arrayOfPanels", arrayOfPanels)
        .field("popUp", popUp)
        .field("blackTexture", blackTexture)
        .field("whiteShine", whiteShine)
        .field("introTitle", introTitle);
    f.field("introLine", introLine).optional();
    f.field("openPanel", openPanel).state();
    f.methodWithArg("OpenPanelAt", [this](const std::string& a) { OpenPanelAt(std::atoi(a.c_str())); });
}

void MiniGame_7::start() {
    DragDropScene::start();
    if (Object* t = introTitle.get()) dropIntroTitle(*this, *t, kTitleFirstY, kTitleSecondY);
    sound::say(introLine);
}

void MiniGame_7::setButtonsInteractable(bool on) {
    for (auto& b : arrayOfButtons)
        if (Object* o = b.get(); o && o->button) o->button->interactable = on;
}

// One steady spin for the whole visit, started with the first card: a spin per card would add
// up, speeding the shine and piling up tweens card after card.
void MiniGame_7::keepShineTurning() {
    Object* shine = whiteShine.get();
    if (!shine || spin_.isActive()) return;
    // Linear, so the turn does not slow down at each full circle; -1 repeats it without end.
    spin_ = tween::rotateBy(*shine, 360.0f, kSpinSeconds).ease(Ease::Linear).loops(-1, LoopType::Incremental);
}

void MiniGame_7::OpenPanelAt(int x) {
    if (openPanel >= 0 || x < 0 || static_cast<size_t>(x) >= arrayOfPanels.size()) return;
    Object* panel = arrayOfPanels[static_cast<size_t>(x)].get();
    Object* box = popUp.get();
    // Checked before openPanel is set: leaving after that would mean closed never runs and no card
    // could open again.
    if (!panel || !box) return;
    openPanel = x;
    setButtonsInteractable(false);
    cheerUp();
    panel->setActive(true);
    keepShineTurning();

    // Each with runs beside the step before it, so the whole visit takes 1 + 3 + 1 = 5 seconds.
    Sequence s = sequence().then(tween::scale(*box, 1.0f, kOpenSeconds));
    if (Object* dim = blackTexture.get()) s.with(tween::color(*dim, kDimmed, kOpenSeconds));
    Object* shine = whiteShine.get();
    if (shine) s.with(tween::color(*shine, Color::white(), kOpenSeconds));
    s.call(*panel, [this, panel] { showPictures(*panel); }).wait(kShowSeconds).then(tween::scale(*box, 0.0f, kCloseSeconds));
    if (Object* dim = blackTexture.get()) s.with(tween::color(*dim, kUndimmed, kCloseSeconds));
    if (shine) s.with(tween::color(*shine, Color::clear(), kCloseSeconds));
    s.call(*panel, [this, panel] { closed(*panel); });
    lockDuring(s);
}

void MiniGame_7::showPictures(Object& panel) {
    // The card's sound from its start, every time the card opens.
    if (panel.audio) engine().audio.play(panel, *panel.audio, panel.audio->clip, false);
    if (Object* first = panel.child(0)) tween::color(*first, Color::white(), kOpenSeconds);
    // Starts half a second after the first and is fully visible at 1.5 seconds, well inside the 3
    // seconds of showing.
    if (Object* second = panel.child(1)) tween::color(*second, Color::white(), kOpenSeconds).delay(kSecondImageDelay);
}

void MiniGame_7::closed(Object& panel) {
    if (panel.audio) engine().audio.stop(*panel.audio);
    hitEffect(Vec3{0, 0, 0});
    // showPictures only fades towards white, so pictures left visible would be there at once the
    // next time this card opens.
    clearImage(panel.child(0));
    clearImage(panel.child(1));
    panel.setActive(false);
    // Freed last, when the panel is already reset for its next opening.
    openPanel = -1;
    setButtonsInteractable(true);
}

}  // namespace td
