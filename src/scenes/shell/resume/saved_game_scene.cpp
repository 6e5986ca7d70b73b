#include "scenes/shell/resume/saved_game_scene.h"

#include <string>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr int kCharacterCount = 4;
}  // namespace

void SavedGameScene::bind(Fields& f) {
    f.field("mainPopUp", mainPopUp)
        .field("newGamePopUp", newGamePopUp)
        .field("hit", hit)
        .field("mainLine", mainLine).optional()
        .field("newGameLine", newGameLine).optional();
    f.method("Resume", [this] { Resume(); });
    f.method("newGameButton", [this] { newGameButton(); });
    f.method("NoButton", [this] { NoButton(); });
}

void SavedGameScene::start() { sound::say(mainLine); }

void SavedGameScene::Resume() {
    Statics::resetDay();  // going on means a new day with the stored child
    // Nothing stored reads as 0, not -1: a resume always puts on a full outfit.
    const Settings& s = engine().settings;
    int character = s.getInt("selectedCharacterNumber", 0);
    if (character < 0 || character >= kCharacterCount) {
        // A store from another version or edited by hand: every scene indexes its lists by this.
        log::warn("SavedGameScene: stored character " + std::to_string(character) + " is not one of ours; using 0");
        character = 0;
    }
    resuming = true;
    CharacterSelectionScene::selectedCharacterNumber = character;
    CharacterManager::selectedShirtNumber = s.getInt("selectedShirtNumber", 0);
    CharacterManager::selectedTieNumber = s.getInt("selectedTieNumber", 0);
    CharacterManager::selectedShortNumber = s.getInt("selectedShortNumber", 0);
    CharacterManager::selectedShokesNumber = s.getInt("selectedShokesNumber", 0);
    CharacterManager::selectedShoesNumber = s.getInt("selectedShoesNumber", 0);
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
    sound::say(newGameLine);
}

void SavedGameScene::NoButton() {
    if (Object* o = mainPopUp.get()) o->setActive(true);
    if (Object* o = newGamePopUp.get()) o->setActive(false);
}

}  // namespace td
