// Audio: sources play clips on mixer channels through a backend. Every clip started is recorded
// (clip name and the source's object path) so tests and the state dump can tell what was heard.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace td {

struct AudioSource;
class Object;
class Assets;

// What a backend offers: SDL_mixer in the window build, a silent stand-in headless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip (an absolute file path) and returns its channel, or -1 when it cannot play.
    virtual int play(const std::string& file, float volume, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, float volume) = 0;
    // Stops the channel over `seconds`, so a sound cut short does not click.
    virtual void fadeOut(int channel, float /*seconds*/) { stop(channel); }
    virtual void stopAll() = 0;
    // Called once per tick with the real-time step (lets stand-ins end their one-shots).
    virtual void advance(float /*seconds*/) {}
};

// A backend that plays nothing but keeps channels "playing" for the clip's length when known,
// or until stopped for loops. Used headless and when no sound device exists.
class SilentAudioBackend : public AudioBackend {
public:
    int play(const std::string& file, float volume, bool loop) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    void stopAll() override;
    void advance(float seconds) override;
    // The volume the channel plays at now (0 when it plays nothing), for tests.
    float volumeOf(int channel) const;

private:
    struct Channel {
        bool active = false, loop = false;
        float remaining = 0;
        float volume = 1;
    };
    std::vector<Channel> channels_;
};

struct PlayedClip {
    std::string clip;     // the clip's name (file stem: "buttonClick")
    std::string channel;  // path of the source object that played it
    bool loop = false;
    float volume = 1;     // what it was started at, the player's switches included
    std::string file;     // its asset path ("audio/shared/buttonClick.ogg")
};

class Audio {
public:
    void setBackend(AudioBackend* backend) {
        backend_ = backend;
        channels_.clear();
        voices_.clear();
    }
    AudioBackend* backend() const { return backend_; }
    void setAssets(const Assets* assets) { assets_ = assets; }

    // Plays `clip` as the source's own sound (replacing what it played).
    void play(Object& owner, AudioSource& source, const std::string& clip, bool loop);
    // Plays `clip` once on top of whatever the source plays; returns its channel, -1 for none.
    // The same clip asked for again in the same tick (a button whose own code clicks as well as
    // the sound service) is heard, and recorded, once.
    int playOneShot(Object& owner, AudioSource& source, const std::string& clip, float volumeScale = 1);
    void stop(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    void setVolume(AudioSource& source, float volume);
    void stopAll();

    // The clips played last (at most kPlayedKept, oldest first): a day played again and again
    // must not grow the log for ever. The count of each clip covers everything since the clear.
    static constexpr size_t kPlayedKept = 4096;
    const std::deque<PlayedClip>& played() const { return played_; }
    int timesPlayed(const std::string& clipName) const;
    void clearPlayed() {
        played_.clear();
        counts_.clear();
    }
    // The player's switches (voice, effects, music): a factor for each clip by its asset path,
    // applied to everything that plays. None plays everything as set.
    std::function<float(const std::string& clip)> gain;
    // Applies a changed gain at once to the sources' own clips still playing (the music).
    void refreshVolumes();

    // Ducking. Looping sources (music, loops) play at duck() times their own volume, which the
    // sound service lowers while a voice line plays, so a line is never drowned by the music.
    // The voice lines are the clips named here by asset path ("audio/morning/wakeup_line_1.ogg").
    void setVoiceClips(std::set<std::string> clips) { voiceClips_ = std::move(clips); }
    bool knowsVoiceClips() const { return !voiceClips_.empty(); }
    bool voicePlaying();
    // Cuts short the voice line that started on `channel`, if that is what still plays there.
    void stopVoice(int channel);
    void setDuck(float factor);
    float duck() const { return duck_; }

    static std::string clipName(const std::string& path);

private:
    std::string resolve(const std::string& clip) const;
    float gainOf(const std::string& clip) const { return gain ? gain(clip) : 1.0f; }
    void started(int channel, const std::string& clip);
    struct Playing {
        std::string clip;
        float volume = 1;
        bool loop = false;
    };
    // What a source's own channel plays at: its volume, the switches and, for a loop, the duck.
    float heard(const Playing& p) const { return p.volume * gainOf(p.clip) * (p.loop ? duck_ : 1.0f); }
    std::map<int, Playing> channels_;  // a source's own channel: what plays there and its volume
    AudioBackend* backend_ = nullptr;
    std::set<std::string> voiceClips_;
    std::vector<int> voices_;          // channels that started a voice line
    uint64_t tick_ = 0;
    std::set<std::string> startedThisTick_;  // one-shots, heard once a tick each
    float duck_ = 1;
    const Assets* assets_ = nullptr;
    void record(PlayedClip clip);
    std::deque<PlayedClip> played_;
    std::map<std::string, int> counts_;
};

}  // namespace td
