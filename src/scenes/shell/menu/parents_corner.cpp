/*
 * Runs the grown-ups' corner: Open passes the gate and then show swaps the menu for the corner,
 * while Close swaps it back. Each switch flips its stored setting and then calls refresh, which
 * repaints the switches from those settings, so no copy of their state is kept here. Starting over
 * takes two steps, a confirm card and then the wipe, which covers both the settings store and the
 * values held in memory.
 */
#include "scenes/shell/menu/parents_corner.h"

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/statics.h"
#include "scenes/shell/menu/icon_canvas.h"
#include "scenes/shell/menu/main_scene.h"
#include "services/gate/parental_gate.h"
#include "services/promo/server_icon_ad.h"
#include "services/sound.h"
#include "services/sound_switches.h"

namespace td {

namespace {
using sound_switches::Kind;
void setActive(const ObjRef& r, bool on) {
    if (Object* o = r.get()) o->setActive(on);
}
}  // namespace

void ParentsCorner::bind(Fields& f) {
    f.field("corner", corner)
        .field("menuButtons", menuButtons)
        .field("voiceSwitch", voiceSwitch)
        .field("effectsSwitch", effectsSwitch)
        .field("musicSwitch", musicSwitch)
        .field("appsSwitch", appsSwitch)
        .field("onSprite", onSprite)
        .field("offSprite", offSprite)
        .field("confirmCard", confirmCard)
        .field("startedOverNote", startedOverNote)
        .field("privacyLink", privacyLink);
    f.method("Open", [this] { Open(); });
    f.method("Close", [this] { Close(); });
    f.method("ToggleVoice", [this] { ToggleVoice(); });
    f.method("ToggleEffects", [this] { ToggleEffects(); });
    f.method("ToggleMusic", [this] { ToggleMusic(); });
    f.method("ToggleOtherApps", [this] { ToggleOtherApps(); });
    f.method("PrivacyPage", [this] { PrivacyPage(); });
    f.method("StartOver", [this] { StartOver(); });
    f.method("ConfirmStartOver", [this] { ConfirmStartOver(); });
    f.method("CancelStartOver", [this] { CancelStartOver(); });
}

// The child and five garments. ConfirmStartOver resets a static of the same name for each of
// these, so a key added here needs its static reset there too. The list is built on the first call
// and shared after that.
const std::vector<std::string>& ParentsCorner::progressKeys() {
    static const std::vector<std::string> keys = {"selectedCharacterNumber", "selectedShirtNumber", "selectedTieNumber",
                                                  "selectedShortNumber",     "selectedShokesNumber", "selectedShoesNumber"};
    return keys;
}

void ParentsCorner::start() {
    setActive(corner, false);
    setActive(confirmCard, false);
    setActive(startedOverNote, false);
}

void ParentsCorner::Open() {
    sound::click();
    // The corner appears from the gate's callback, not from the press itself.
    gate::ask(*this, [this] { show(true); });
}

void ParentsCorner::Close() {
    sound::click();
    show(false);
}

// One switch for both directions: the menu buttons and icons get the opposite of the corner. The
// confirm card and the note are hidden either way, so the corner never reopens on a half-finished
// start over.
void ParentsCorner::show(bool visible) {
    setActive(corner, visible);
    setActive(confirmCard, false);
    setActive(startedOverNote, false);
    for (const ObjRef& b : menuButtons) setActive(b, !visible);
    icon_canvas::setVisible(icon_canvas::find(), !visible);
    if (visible) refresh();
}

void ParentsCorner::refresh() {
    auto paint = [this](const ObjRef& r, bool on) {
        if (Object* o = r.get(); o && o->image) o->image->sprite = (on ? onSprite : offSprite).path;
    };
    paint(voiceSwitch, sound_switches::on(Kind::Voice));
    paint(effectsSwitch, sound_switches::on(Kind::Effects));
    paint(musicSwitch, sound_switches::on(Kind::Music));
    // Reads the setting and not the canvas, which is hidden while the corner is open even when the
    // icons are switched on.
    paint(appsSwitch, ServerIconAD::shownBySettings());
}

void ParentsCorner::ToggleVoice() {
    sound_switches::set(Kind::Voice, !sound_switches::on(Kind::Voice));
    sound::click();
    refresh();
}

void ParentsCorner::ToggleEffects() {
    sound_switches::set(Kind::Effects, !sound_switches::on(Kind::Effects));
    sound::click();
    refresh();
}

void ParentsCorner::ToggleMusic() {
    sound_switches::set(Kind::Music, !sound_switches::on(Kind::Music));
    sound::click();
    refresh();
}

void ParentsCorner::ToggleOtherApps() {
    // The new value is the opposite of the current setting, stored as 1 or 0 before the service is
    // ensured.
    bool show = !ServerIconAD::shownBySettings();
    engine().settings.setInt(ServerIconAD::kShowKey, show ? 1 : 0);
    // Off: the service stops asking and hides every icon. On: it starts (or goes on) now, and
    // the icons come back when the corner closes.
    if (show)
        if (MainScene* menu = MainScene::instance()) ServerIconAD::ensure(menu->promoPrefab);
    // Looked up afresh, since the call above may have just made the service.
    icon_canvas::setVisible(icon_canvas::find(), false);  // under the corner until it closes
    sound::click();
    refresh();
}

void ParentsCorner::PrivacyPage() {
    sound::click();
    // The grown-up passed the gate to get here.
    if (!privacyLink.empty()) engine().device.openUrl(privacyLink);
}

// Erases nothing yet. An earlier note is hidden first, so "done" does not stand beside a new
// question.
void ParentsCorner::StartOver() {
    sound::click();
    setActive(startedOverNote, false);
    setActive(confirmCard, true);
}

void ParentsCorner::CancelStartOver() {
    sound::click();
    setActive(confirmCard, false);
}

// Erasing the keys alone would leave the old child and outfit in memory for the rest of this run,
// so the statics are reset as well. The note comes last, once everything is forgotten.
void ParentsCorner::ConfirmStartOver() {
    sound::click();
    for (const std::string& key : progressKeys()) engine().settings.erase(key);
    // The run forgets them too, as at program start.
    Statics::resetDay();
    // The child goes back to 0 but the garments to -1, because 0 is not their starting value.
    CharacterSelectionScene::selectedCharacterNumber = 0;
    // The loop goes over pointers so that the assignment reaches the statics themselves.
    for (Static<int>* garment : {&CharacterManager::selectedShirtNumber, &CharacterManager::selectedTieNumber,
                                 &CharacterManager::selectedShortNumber, &CharacterManager::selectedShokesNumber,
                                 &CharacterManager::selectedShoesNumber})
        *garment = -1;
    setActive(confirmCard, false);
    setActive(startedOverNote, true);
}

}  // namespace td
