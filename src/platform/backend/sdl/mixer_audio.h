// Sound through SDL_mixer. Clips are decoded when played and kept within a budget (clip_cache.h);
// a looping tune from a music folder streams instead, decoded as it plays. A channel number handed out carries the
// mixer channel and a play count, so a source holding the number of a long-finished sound is not
// fooled by a new sound that reuses the mixer channel.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/clip_cache.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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

    // Decoded clips kept at most (beyond this only clips still playing stay).
    static constexpr size_t kClipBudgetBytes = 4u << 20;
    const ClipCache& clips() const { return clips_; }

private:
    MixerAudioBackend();
    int mixerChannel(int id) const;  // -1 when the id is stale
    Mix_Chunk* chunk(const std::string& file);
    bool chunkPlaying(const Mix_Chunk* c) const;
    int playMusic(const std::string& file, float volume);  // -1 when it does not stream
    bool isMusic(int id) const { return id >= kMusicBase && id == musicId_; }

    // Streamed music has ids of its own, above every mixer channel's.
    static constexpr int kMusicBase = 1 << 30;
    ClipCache clips_;
    Mix_Music* music_ = nullptr;
    int musicId_ = -1, musicPlays_ = 0;
    std::vector<std::string> failed_;
    std::vector<int> plays_;  // per mixer channel: how many sounds it has started
};

}  // namespace td
