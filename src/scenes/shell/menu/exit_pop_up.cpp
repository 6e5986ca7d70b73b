/*
 * Opens and closes the exit question and keeps the rest of the menu in step with it. Opening shows
 * the card and its dark backing and hides the icons and menu buttons; No undoes all of that, and
 * Yes quits. update calls OpenExitPopUp on every frame Back is held, so the checks at its top are
 * what keep it from opening twice.
 */
#include "scenes/shell/menu/exit_pop_up.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "services/gate/parental_gate.h"
#include "services/sound.h"

namespace td {
namespace {
// Asks for the whole hierarchy, so a card under a hidden parent does not count as showing.
bool showing(const ObjRef& r) {
    Object* o = r.get();
    return o && o->activeInHierarchy();
}
void setActive(const ObjRef& r, bool active) {
    if (Object* o = r.get()) o->setActive(active);
}
}  // namespace

void ExitPopUp::bind(Fields& f) {
    f.field("ExitPopBg", ExitPopBg);
    f.field("playOfMainPage", playOfMainPage).optional();
    f.field("rateOfMainPage", rateOfMainPage).optional();
    f.field("ppOfMainPage", ppOfMainPage).optional();
    f.field("moreGame", moreGame).optional();
    f.field("exitOfMainPage", exitOfMainPage).optional();
    f.field("blackTexture", blackTexture)
        .field("ppp", ppp)
        .field("buttonAudioSource", buttonAudioSource)
        .field("buttonClickSound", buttonClickSound)
        .field("otherPopUps", otherPopUps).optional()
        .field("question", question).optional();
    f.method("YesButton", [this] { YesButton(); });
    f.method("NoButton", [this] { NoButton(); });
    f.method("OpenExitPopUp", [this] { OpenExitPopUp(); });
}

void ExitPopUp::start() {
    setActive(ExitPopBg, false);
    setActive(blackTexture, false);
    IconCanvas = icon_canvas::find();
}

void ExitPopUp::update() {
    // Held, not pressed: the pop-up comes back at once after No while the key is still down.
    if (engine().input.backHeld()) OpenExitPopUp();
}

void ExitPopUp::OpenExitPopUp() {
    // With the card already up this returns early, so a held key does not repeat the question.
    if (showing(ExitPopBg) || showing(ppp) || closedOnFrame_ == engine().time.frameCount || gate::busy()) return;
    for (const ObjRef& p : otherPopUps)
        if (showing(p)) return;
    setActive(ExitPopBg, true);
    setActive(blackTexture, true);
    IconCanvas = icon_canvas::find();  // the menu may have made the service after this pop-up started
    icon_canvas::setVisible(IconCanvas, false);
    showMenuButtons(false);
    sound::say(question);
}

void ExitPopUp::YesButton() {
    click();
    engine().device.quit();
}

void ExitPopUp::NoButton() {
    click();
    IconCanvas = icon_canvas::find();
    icon_canvas::setVisible(IconCanvas, true);
    setActive(ExitPopBg, false);
    setActive(blackTexture, false);
    showMenuButtons(true);
    // If No is pressed on frame 500, OpenExitPopUp refuses for the rest of frame 500; from 501 a
    // Back key still held opens the card again.
    closedOnFrame_ = engine().time.frameCount;
}

// Silent unless the source object, its audio component and the clip are all there.
void ExitPopUp::click() {
    Object* o = buttonAudioSource.get();
    if (o && o->audio && !buttonClickSound.empty()) engine().audio.playOneShot(*o, *o->audio, buttonClickSound.path);
}

void ExitPopUp::showMenuButtons(bool visible) {
    for (const ObjRef* b : {&playOfMainPage, &rateOfMainPage, &ppOfMainPage, &moreGame, &exitOfMainPage}) setActive(*b, visible);
}

}  // namespace td
