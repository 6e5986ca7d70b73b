#include "characters/character_selection_scene.h"

#include <cstdlib>
#include <string>

#include "characters/chosen.h"
#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "services/background_music.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr size_t kIntroLine = 4;
constexpr int kWakeUpScene = 3;  // "3.1.BedRoomSleepingScene"
constexpr float kButtonsWakeAfter = 2.0f;
constexpr float kWaveBeforeLeaving = 1.2f;

void setInteractable(const std::vector<ObjRef>& buttons, bool on) {
    for (const ObjRef& b : buttons)
        if (Object* o = b.get(); o && o->button) o->button->interactable = on;
}
}  // namespace

void CharacterSelectionScene::bind(Fields& f) {
    f.field("arrayOfCharacter", arrayOfCharacter)
        .field("arrayOfButtons", arrayOfButtons)
        .field("selec_PS", selec_PS)
        .field("sounds_lines", sounds_lines)
        .field("bool_Sound", bool_Sound)
        .optional();
    f.methodWithArg("SelectCharacterAt", [this](const std::string& a) { SelectCharacterAt(std::atoi(a.c_str())); });
    f.method("DelayBool", [this] { DelayBool(); });
    f.method("ResetBgMusic", [this] { ResetBgMusic(); });
}

void CharacterSelectionScene::start() {
    // A new child means a new day: every flag that steered the last one starts afresh.
    Statics::resetDay();
    // The menu's tune falls silent while the intro speaks; without a menu there is nothing to hush.
    BackgroundMusic::setVolume(0);
    if (kIntroLine < sounds_lines.size()) sound::say(sounds_lines[kIntroLine]);
    invoke("DelayBool", kButtonsWakeAfter);
}

void CharacterSelectionScene::DelayBool() {
    setInteractable(arrayOfButtons, true);
    bool_Sound = true;
}

void CharacterSelectionScene::SelectCharacterAt(int x) {
    if (!bool_Sound) return;
    if (x < 0 || x >= static_cast<int>(arrayOfCharacter.size())) {
        log::error(std::string("CharacterSelectionScene: no character ") + std::to_string(x) + " to choose");
        return;
    }
    selectedCharacterNumber = x;
    engine().settings.setInt("selectedCharacterNumber", x);
    if (static_cast<size_t>(x) < sounds_lines.size()) sound::say(sounds_lines[static_cast<size_t>(x)]);

    for (const ObjRef& c : arrayOfCharacter)
        if (Object* o = c.get()) o->setActive(false);
    showChosenChild(arrayOfCharacter);

    // One choice only: the buttons stay asleep until the scene is left.
    setInteractable(arrayOfButtons, false);
    for (const ObjRef& ps : selec_PS)
        if (Object* o = ps.get(); o && o->particles) particles::play(*o);

    ResetBgMusic();
    after(kWaveBeforeLeaving, [] {
        if (ScreenFader* fader = ScreenFader::instance()) fader->FadingDirection = 1;
        LoadingScene::LoadScene(kWakeUpScene);
    });
}

void CharacterSelectionScene::ResetBgMusic() {
    if (Object* o = chosenChild(arrayOfCharacter); o && o->animator) o->animator->play("CharacterFront_Waving");
    // Stays this quiet for the rest of the day unless the menu starts its tune again.
    BackgroundMusic::setVolume(kMusicVolumeAfterChoice);
}

}  // namespace td
