#include "services/sound_manager.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"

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

void SoundManager::awake() { engine().services.provide(*this); }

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

void SoundManager::PlayEffect(const AudioClip& clip) {
    if (clip.empty()) return;
    if (AudioSource* s = sourceOf(effectSource, "effectSource")) engine().audio.playOneShot(*effectSource.get(), *s, clip.path);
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
