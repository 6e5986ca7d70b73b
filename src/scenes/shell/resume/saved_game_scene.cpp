#include "scenes/shell/resume/saved_game_scene.h"

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "interaction/drop_tests.h"
#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "scenes/shell/resume/saved_day.h"
#include "services/background_music.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

void SavedGameScene::bind(Fields& f) {
    f.field("mainPopUp", mainPopUp)
        .field("newGamePopUp", newGamePopUp)
        .field("hit", hit)
        .field("mainLine", mainLine).optional()
        .field("newGameLine", newGameLine).optional()
        .field("arrayOfCharacter", arrayOfCharacter).optional();
    f.method("Resume", [this] { Resume(); });
    f.method("newGameButton", [this] { newGameButton(); });
    f.method("NoButton", [this] { NoButton(); });
}

void SavedGameScene::start() {
    // The child and clothes that Go on will bring back, read as Resume reads them. The outfit
    // managers stay off: they would dress the child from this run's numbers, not the stored ones.
    const SavedDay day = SavedDay::read(engine().settings);
    for (size_t i = 0; i < arrayOfCharacter.size(); ++i) {
        Object* o = arrayOfCharacter[i].get();
        if (!o) continue;
        const bool stored = static_cast<int>(i) == day.character;
        o->setActive(stored);
        if (!stored) continue;
        preview_ = o->ref();
        if (auto* m = o->script<CharacterFrontManager>()) m->ApplyOutfit(day.outfit);
        setSortingLayerDeep(*o, SortingLayer::UI);  // on the card, which draws on the UI layer
        if (o->animator) o->animator->play("CharacterFront_Waving");
    }
    sound::say(mainLine);
}

void SavedGameScene::showPreview(bool visible) {
    if (Object* o = preview_.get()) o->setActive(visible);
}

void SavedGameScene::Resume() {
    Statics::resetDay();  // going on means a new day with the stored child
    const SavedDay day = SavedDay::read(engine().settings);
    resuming = true;
    CharacterSelectionScene::selectedCharacterNumber = day.character;
    CharacterManager::selectedShirtNumber = day.outfit.shirt;
    CharacterManager::selectedTieNumber = day.outfit.tie;
    CharacterManager::selectedShortNumber = day.outfit.bottom;
    CharacterManager::selectedShokesNumber = day.outfit.socks;
    CharacterManager::selectedShoesNumber = day.outfit.shoes;
    // The menu's tune settles at the day's level, as it does after a new day's choice.
    BackgroundMusic::setVolume(BackgroundMusic::kDayVolume);
    if (Object* o = hit.get(); o && o->particles) particles::play(*o);
    startRoutine(fadeOut());
}

// The load itself is the button's next-scene component's: this only covers the screen in time.
Routine SavedGameScene::fadeOut() { co_await coverScreen(); }

void SavedGameScene::newGameButton() {
    // During Resume's fade a quick second press must not start a second way out.
    if (resuming) return;
    if (Object* o = mainPopUp.get()) o->setActive(false);
    if (Object* o = newGamePopUp.get()) o->setActive(true);
    showPreview(false);
    sound::say(newGameLine);
}

void SavedGameScene::NoButton() {
    if (Object* o = mainPopUp.get()) o->setActive(true);
    if (Object* o = newGamePopUp.get()) o->setActive(false);
    showPreview(true);
    sound::say(mainLine);
}

}  // namespace td
