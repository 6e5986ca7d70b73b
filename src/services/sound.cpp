/*
 * Gives scenes free functions for sound that look up the running sound service at each call and do
 * nothing when there is none. Delayed lines are shared between a routine, which waits and plays,
 * and a PendingLine handle, which can cancel; both hold the same State. The rest works on clip
 * paths: which clips are voice lines, and which copy suits a child.
 */
#include "services/sound.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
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

std::set<std::string> voiceLines(const Assets& assets) {
    std::set<std::string> clips;
    const std::string file = "audio/kinds.tsv";
    std::ifstream in(assets.path(file));
    if (!in) {
        log::warn("no " + file + " among the assets: no clip is known as a voice line");
        return clips;
    }
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string clip, kind;
        // The kind is the rest of the row after the first tab, so a further column would stop it
        // from matching. "morning/a.ogg", a tab and "voice" adds "audio/morning/a.ogg".
        if (std::getline(row, clip, '\t') && std::getline(row, kind) && kind == "voice") clips.insert("audio/" + clip);
    }
    return clips;
}

AudioClip spokenBy(const AudioClip& clip, int child) {
    // A negative child means none is chosen, so the clip stays as it is.
    if (clip.empty() || child < 0) return clip;
    const size_t slash = clip.path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : clip.path.substr(0, slash + 1);
    // For child 2, "audio/morning/a.ogg" becomes "audio/morning/child2/a.ogg". A path without a
    // slash gets "child2/" in front.
    AudioClip own{folder + "child" + std::to_string(child) + "/" + clip.path.substr(folder.size())};
    return engine().assets.exists(own.path) ? own : clip;
}

void PendingLine::cancel() {
    if (!state_) return;
    // Before the line starts, this flag makes the routine end without playing. Once it has
    // started, the channel is what gets stopped, and clearing it makes a second cancel harmless.
    state_->waiting = false;
    if (state_->channel >= 0 && hasEngine()) engine().audio.stopVoice(state_->channel);
    state_->channel = -1;
}
bool PendingLine::pending() const { return state_ && state_->waiting; }

namespace {
// The state and clip are taken by value because the routine outlives the call that started it.
Routine playLater(std::shared_ptr<PendingLine::State> state, float delay, AudioClip clip) {
    co_await wait(delay);
    if (!state->waiting) co_return;
    state->waiting = false;
    if (SoundManager* sm = service()) state->channel = sm->PlayEffect(clip);
}
}  // namespace

// Dropping the returned handle does not cancel the line, since the routine holds its own share of
// the state.
PendingLine sayAfter(Script& owner, float delay, const AudioClip& clip) {
    auto state = std::make_shared<PendingLine::State>();
    owner.startRoutine(playLater(state, delay, clip));
    return PendingLine(state);
}

}  // namespace td::sound
