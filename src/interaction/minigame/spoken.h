// What the blackboard games say aloud, so a child who cannot read hears every name and number.
//
//   {"name": "apple", ..., "scripts": [{"class": "Draggable"}, {"class": "SpokenName",
//     "fields": {"clip": "audio/school/names/apple.ogg"}}]}
//   {"prefab": "school/number_voice"}          // once per scene: the spoken 0..20, plus, minus
//
//   minigame::sayName(item);                   // "Apple!"
//   minigame::sayNumber(7);                    // "Seven"
//   startRoutine(minigame::sayInTurn({minigame::numberClip(3), minigame::plusClip(), ...}));
#pragma once
#include <vector>

#include "platform/scene/script.h"

namespace td {

// The clip that names an object.
class SpokenName : public Script {
public:
    TD_SCRIPT(SpokenName)
    void bind(Fields& f) override;
    AudioClip clip;
};

// The spoken numbers of a scene, from 0 up, and the signs.
class NumberVoice : public Script {
public:
    TD_SCRIPT(NumberVoice)
    void bind(Fields& f) override;
    std::vector<AudioClip> numbers;
    AudioClip plus, minus;
};

namespace minigame {

// Says the object's SpokenName (on it or its children); false when it has none.
bool sayName(Object& o);
AudioClip nameClip(Object& o);
// The running scene's spoken number, or an empty clip when it has no voice for it.
AudioClip numberClip(int n);
AudioClip plusClip();
AudioClip minusClip();
void sayNumber(int n);
// Says the clips one after another, `gap` seconds apart, so voices never talk over each other.
// Empty clips keep their turn silently.
Routine sayInTurn(std::vector<AudioClip> clips, float gap = 0.8f);

}  // namespace minigame
}  // namespace td
