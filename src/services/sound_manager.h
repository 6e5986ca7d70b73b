// The sound service every scene uses: an effect channel for one-shots that may overlap, a loop
// channel holding one clip at a time, and the clips all scenes share. While a voice line plays
// (on any channel) it turns the music and every loop down to a third, and back up after it. Every
// button of its scene clicks.
#pragma once
#include <vector>

#include "platform/scene/script.h"

namespace td {

class SoundManager : public Script {
public:
    TD_SCRIPT(SoundManager)
    void bind(Fields& f) override;
    void awake() override;
    // Every button of the scene clicks when pressed (buttonClick joins its click actions), and the
    // kept music takes up the theme of the scene's part of the day.
    void start() override;
    void update() override;

    // The last sound service to start, or null when the running scene has none.
    static SoundManager* instance();

    // Returns the channel the clip plays on (-1 for none), for a line that may be cut short. A
    // line made in every child's voice plays in the chosen child's (see sound::spokenBy).
    int PlayEffect(const AudioClip& clip);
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

    // Music and loops under a voice line: about 10 dB down, reached quickly so the first word is
    // clear, and left slowly so the music does not jump back between two lines.
    static constexpr float kDuck = 1.0f / 3.0f;
    static constexpr float kDuckSeconds = 0.15f;
    static constexpr float kRecoverSeconds = 0.6f;
};

}  // namespace td
