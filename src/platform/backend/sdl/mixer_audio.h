// Sound through SDL_mixer. Clips load once per file. A channel number handed out carries the
// mixer channel and a play count, so a source holding the number of a long-finished sound is not
// fooled by a new sound that reuses the mixer channel.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace td {

class MixerAudioBackend : public AudioBackend {
public:
    // Null (with one log line) when no audio device opens.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    int play(const std::string& file, float volume, bool loop) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void fadeOut(int channel, float seconds) override;
    void stopAll() override;

private:
    MixerAudioBackend() = default;
    int mixerChannel(int id) const;  // -1 when the id is stale
    Mix_Chunk* chunk(const std::string& file);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<std::string> failed_;
    std::vector<int> plays_;  // per mixer channel: how many sounds it has started
};

}  // namespace td
