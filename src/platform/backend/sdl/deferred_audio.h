// The sound device opens on a thread of its own (probing a missing device alone takes tens of
// milliseconds), so the first frame does not wait for it. Until it is open, sounds play on the
// silent stand-in; when it opens, the loops and the one-shots still under way start for real.
#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace td {

class MixerAudioBackend;

class DeferredAudioBackend : public AudioBackend {
public:
    DeferredAudioBackend();
    ~DeferredAudioBackend() override;

    int play(const std::string& file, float volume, bool loop) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void stopAll() override;
    void advance(float seconds) override;

    // Blocks until the device is open or known to be missing (tests, and before the end).
    void settle();
    bool hasDevice() const { return mixer_ != nullptr; }

private:
    // Channel numbers: those given out while opening are below kLateBase; later ones are the
    // mixer's own plus kLateBase.
    static constexpr int kLateBase = 1 << 28;
    struct Early {
        std::string file;
        float volume = 1;
        bool loop = false;
        int mixerChannel = -1;
    };
    void poll();

    std::future<std::unique_ptr<MixerAudioBackend>> opening_;
    bool settled_ = false;
    std::unique_ptr<MixerAudioBackend> mixer_;
    SilentAudioBackend silent_;
    std::map<int, Early> early_;  // by the stand-in's channel
};

}  // namespace td
