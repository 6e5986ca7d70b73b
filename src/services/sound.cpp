#include "services/sound.h"

#include <string>

#include "platform/engine.h"
#include "platform/scene/script.h"
#include "services/sound_manager.h"

namespace td::sound {

SoundManager* service() { return SoundManager::instance(); }

void effect(const AudioClip& clip) {
    if (SoundManager* sm = service()) sm->PlayEffect(clip);
}
void click() {
    if (SoundManager* sm = service()) sm->PlayEffect(sm->buttonClick);
}
void hit() {
    if (SoundManager* sm = service()) sm->PlayEffect(sm->hitPSEffect);
}
void cheer() {
    if (SoundManager* sm = service()) sm->PlayCheerUp();
}
void cheer(const std::vector<AudioClip>& own) {
    if (own.empty()) return;
    effect(own[static_cast<size_t>(engine().random.range(0, static_cast<int>(own.size())))]);
}
void letsPlay() {
    if (SoundManager* sm = service()) sm->PlayEffect(sm->LetsPlay);
}
void loop(const AudioClip& clip) {
    if (SoundManager* sm = service()) sm->PlayLoop(clip);
}
void stopLoop() {
    if (SoundManager* sm = service()) sm->StopLoop();
}
bool loopPlaying() {
    SoundManager* sm = service();
    return sm && sm->IsLoopPlaying();
}

void say(const AudioClip& clip) { effect(clip); }

AudioClip spokenBy(const AudioClip& clip, int child) {
    if (clip.empty() || child < 0) return clip;
    const size_t slash = clip.path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : clip.path.substr(0, slash + 1);
    AudioClip own{folder + "child" + std::to_string(child) + "/" + clip.path.substr(folder.size())};
    return engine().assets.exists(own.path) ? own : clip;
}

void PendingLine::cancel() {
    if (waiting_) *waiting_ = false;
}
bool PendingLine::pending() const { return waiting_ && *waiting_; }

namespace {
Routine playLater(std::shared_ptr<bool> waiting, float delay, AudioClip clip) {
    co_await wait(delay);
    if (*waiting) say(clip);
    *waiting = false;
}
}  // namespace

PendingLine sayAfter(Script& owner, float delay, const AudioClip& clip) {
    auto waiting = std::make_shared<bool>(true);
    owner.startRoutine(playLater(waiting, delay, clip));
    return PendingLine(waiting);
}

}  // namespace td::sound
