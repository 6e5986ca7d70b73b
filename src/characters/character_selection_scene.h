// The character choice: the intro speaks, the four choice buttons wake after 2 s, and a tap makes
// that child wave, stores the choice and goes on to the wake-up scene. The chosen child is kept
// here for every later scene that shows the character.
#pragma once
#include <vector>

#include "platform/scene/script.h"
#include "platform/scene/statics.h"
#include "services/background_music.h"

namespace td {

class CharacterSelectionScene : public Script {
public:
    TD_SCRIPT(CharacterSelectionScene)
    void bind(Fields& f) override;
    void start() override;

    // The click action of choice button x (the character number, 0 to 3).
    void SelectCharacterAt(int x);
    // Wakes the choice buttons (called by the scene 2 s after it starts).
    void DelayBool();
    // The chosen child waves and the kept music comes back, quietly.
    void ResetBgMusic();

    static inline Static<int> selectedCharacterNumber{"CharacterSelectionScene.selectedCharacterNumber"};  // 0..3

    std::vector<ObjRef> arrayOfCharacter;  // by character number; each waves on "CharacterFront_Waving"
    std::vector<ObjRef> arrayOfButtons;    // not interactable in the scene file
    std::vector<ObjRef> selec_PS;          // celebration effects of a choice
    std::vector<AudioClip> sounds_lines;   // [0..3] each child's own line, [4] the intro
    bool bool_Sound = false;               // set once the buttons are awake

    static constexpr float kMusicVolumeAfterChoice = BackgroundMusic::kDayVolume;
};

}  // namespace td
