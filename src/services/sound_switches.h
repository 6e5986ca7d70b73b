// The grown-ups' sound switches: voice, sound effects and music, each kept in the settings store
// ("voiceOn", "effectsOn", "musicOn"; on unless set to 0) and applied to every clip that plays, at
// once and on every start. Music is what lies under audio/music/; voice is every clip the voice
// recipes make (the build lists them in voice_lines.txt); everything else is an effect.
#pragma once
#include <string>

namespace td {
struct Engine;

namespace sound_switches {

enum class Kind { Voice, Effects, Music };

const char* key(Kind kind);
bool on(Kind kind);
// Stores the switch and applies it to what plays now.
void set(Kind kind, bool value);
Kind kindOf(const std::string& clip);

// Reads the list of voiced clips and hooks the switches into the engine's audio.
void install(Engine& engine);

}  // namespace sound_switches
}  // namespace td
