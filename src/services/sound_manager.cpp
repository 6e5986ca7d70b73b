#include "services/sound_manager.h"

#include <algorithm>
#include <charconv>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "services/background_music.h"
#include "services/sound.h"

namespace td {


void SoundManager::bind(Fields& f) {
    f.field("effectSource", effectSource)
        .field("loopSource", loopSource)
        .field("buttonClick", buttonClick)
        .field("hitPSEffect", hitPSEffect)
        .field("arrayOfCheerUps", arrayOfCheerUps)
        .field("LetsPlay", LetsPlay)
        .field("LetsGetCreative", LetsGetCreative);
}

void SoundManager::awake() {
    engine().services.provide(*this);
    if (!engine().audio.knowsVoiceClips()) engine().audio.setVoiceClips(sound::voiceLines(engine().assets));
}

namespace {
void clickOnPress(Object& o) {
    // A button whose own action clicks too is heard once: the same clip twice in a tick plays once.
    if (o.button) o.button->addListener("SoundManager", "buttonClick", [] { sound::click(); });
    for (auto& c : o.children()) clickOnPress(*c);
}
}  // namespace

void SoundManager::start() {
    Scene* s = scene();
    if (!s) return;
    clickOnPress(s->root());
    BackgroundMusic::followScene(*s);
}

// In real time, so a pause (game speed 0) does not hold the music down.
void SoundManager::update() {
    if (instance() != this) return;
    Audio& audio = engine().audio;
    const float want = audio.voicePlaying() ? kDuck : 1.0f;
    const float now = audio.duck();
    if (now == want) return;
    const float step = (1.0f - kDuck) * engine().time.unscaledDeltaTime / (want < now ? kDuckSeconds : kRecoverSeconds);
    audio.setDuck(want < now ? std::max(want, now - step) : std::min(want, now + step));
}

SoundManager* SoundManager::instance() { return engine().services.find<SoundManager>(); }

namespace {
AudioSource* sourceOf(const ObjRef& ref, const char* field) {
    Object* o = ref.get();
    if (!o || !o->audio) {
        log::error(std::string("SoundManager: ") + field + " has no audio source");
        return nullptr;
    }
    return o->audio.get();
}
}  // namespace

namespace {
// The chosen child, read by name: the sound service sits below the characters and their choice.
int chosenChild() {
    std::string text;
    int n = -1;
    if (Statics::get("CharacterSelectionScene.selectedCharacterNumber", text))
        std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}
}  // namespace

int SoundManager::PlayEffect(const AudioClip& clip) {
    if (clip.empty()) return -1;
    AudioSource* s = sourceOf(effectSource, "effectSource");
    // A line the children say comes in the chosen child's own voice, from whichever scene.
    return s ? engine().audio.playOneShot(*effectSource.get(), *s, sound::spokenBy(clip, chosenChild()).path) : -1;
}

void SoundManager::PlayLoop(const AudioClip& clip) {
    if (AudioSource* s = sourceOf(loopSource, "loopSource")) engine().audio.play(*loopSource.get(), *s, clip.path, true);
}

void SoundManager::StopLoop() {
    if (AudioSource* s = sourceOf(loopSource, "loopSource")) engine().audio.stop(*s);
}

bool SoundManager::IsLoopPlaying() const {
    Object* o = loopSource.get();
    return o && o->audio && engine().audio.isPlaying(*o->audio);
}

void SoundManager::PlayCheerUp() {
    if (arrayOfCheerUps.empty()) return;
    PlayEffect(arrayOfCheerUps[static_cast<size_t>(engine().random.range(0, static_cast<int>(arrayOfCheerUps.size())))]);
}

}  // namespace td
