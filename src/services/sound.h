// The sounds scenes play, through the running sound service. Without one (a test scene, a file
// that leaves it out) they stay quiet, so no caller checks for it.
//
//   sound::click();                    // buttonClick on the effect channel
//   sound::cheer();                    // one of the cheer-ups, drawn at random
//   sound::cheer(arrayOfCheerUps);     // one of a scene's own, drawn the same way
//   sound::effect(flushSound);
//   sound::loop(brushingSound); ... sound::stopLoop();
//   auto line = sound::sayAfter(*this, 4.0f, hurryUpLine);   // a prompt, unless...
//   line.cancel();                                           // ...the child was quicker
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/fields.h"

namespace td {
class Assets;
class Script;
class SoundManager;

namespace sound {

SoundManager* service();  // null when the running scenes have none

void effect(const AudioClip& clip);
void click();
void hit();
void cheer();
void cheer(const std::vector<AudioClip>& own);
void letsPlay();
void loop(const AudioClip& clip);
void stopLoop();
bool loopPlaying();

// A voice line that waits its turn, usually an instruction. Cancel it when its task is done:
// before it plays it stays quiet, while it plays it is cut short (so the next line does not talk
// over it). It also stays quiet when its owner's object is gone by then.
class PendingLine {
public:
    struct State {
        bool waiting = true;
        int channel = -1;  // where it plays once started
    };
    PendingLine() = default;
    void cancel();
    bool pending() const;

private:
    explicit PendingLine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
    friend PendingLine sayAfter(Script& owner, float delay, const AudioClip& clip);
};

void say(const AudioClip& clip);  // a voice line now, on the effect channel
PendingLine sayAfter(Script& owner, float delay, const AudioClip& clip);

// The voice lines among the game's clips, by asset path ("audio/morning/wakeup_line_1.ogg"): what
// the audio renderer lists as voice in audio/kinds.tsv. Empty, with a log line, without the list.
std::set<std::string> voiceLines(const Assets& assets);

// A line a child says in its own voice: the copy made for child `child` ("childN/" beside the
// clip) when the game has one, else the clip itself. The sound service plays every line so.
AudioClip spokenBy(const AudioClip& clip, int child);

}  // namespace sound
}  // namespace td
