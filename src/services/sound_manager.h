// The sound service every scene uses: an effect channel for one-shots that may overlap, a loop
// channel holding one clip at a time, and the clips all scenes share.
#pragma once
#include <vector>

#include "platform/scene/script.h"

namespace td {

class SoundManager : public Script {
public:
    TD_SCRIPT(SoundManager)
    void bind(Fields& f) override;
    void awake() override;

    // The last sound service to start, or null when the running scene has none.
    static SoundManager* instance();

    void PlayEffect(const AudioClip& clip);
    void PlayLoop(const AudioClip& clip);
    void StopLoop();
    bool IsLoopPlaying() const;
    // A cheer-up drawn at random from arrayOfCheerUps, on the effect channel.
    void PlayCheerUp();

    ObjRef effectSource;
    ObjRef loopSource;
    AudioClip buttonClick;
    AudioClip hitPSEffect;
    std::vector<AudioClip> arrayOfCheerUps;
    AudioClip LetsPlay;
    AudioClip LetsGetCreative;
};

}  // namespace td
