/*
 * Sorts each clip into voice, effect or music by its path and turns its switch into a gain of 1 or
 * 0. install loads the voice list and sets the gain function, which reads the stored switch
 * whenever it is called.
 */
#include "services/sound_switches.h"

#include <fstream>
#include <memory>
#include <set>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace td::sound_switches {

namespace {
constexpr const char* kVoiceList = "voice_lines.txt";
// The voiced clips of the running engine's assets, read once at install.
std::shared_ptr<const std::set<std::string>> gVoice;
}  // namespace

const char* key(Kind kind) {
    switch (kind) {
        case Kind::Voice: return "voiceOn";
        case Kind::Effects: return "effectsOn";
        case Kind::Music: return "musicOn";
    }
    return "";
}

bool on(Kind kind) { return engine().settings.getInt(key(kind), 1) != 0; }

void set(Kind kind, bool value) {
    // Stored before the refresh, because the gain function reads the setting.
    engine().settings.setInt(key(kind), value ? 1 : 0);
    engine().audio.refreshVolumes();
}

Kind kindOf(const std::string& clip) {
    // The folder is tested first, so a clip under audio/music/ counts as music even if the voice
    // list names it. Without a list, voice lines fall through to effects.
    if (clip.rfind("audio/music/", 0) == 0) return Kind::Music;
    if (gVoice && gVoice->count(clip)) return Kind::Voice;
    return Kind::Effects;
}

void install(Engine& e) {
    auto voice = std::make_shared<std::set<std::string>>();
    std::ifstream in(e.assets.path(kVoiceList));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) voice->insert(line);
    if (voice->empty()) log::warn(std::string("no ") + kVoiceList + " among the assets: the voice switch treats every line as an effect");
    gVoice = voice;
    e.audio.gain = [](const std::string& clip) { return on(kindOf(clip)) ? 1.0f : 0.0f; };
}

}  // namespace td::sound_switches
