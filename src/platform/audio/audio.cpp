/*
 * Starts clips on backend channels and keeps their volume in line with the source, the gain and
 * the duck. `channels_` describes the sources' own clips and `voices_` the channels that started a
 * voice line. Both are keyed by channel numbers that can be reused, so entries must be dropped or
 * replaced when a channel takes a new sound. Clips are recorded before the backend is asked, so
 * the log fills even without one.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/engine.h"

#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace td {

// Takes the lowest idle slot and grows the list only when all are busy. The index is the channel
// number, so slots are never removed.
int SilentAudioBackend::play(const std::string&, float volume, bool loop) {
    size_t i = 0;
    while (i < channels_.size() && channels_[i].active) ++i;
    if (i == channels_.size()) channels_.push_back({});
    // Without decoding we do not know a one-shot's length; half a second is a fair stand-in.
    channels_[i] = {true, loop, loop ? 0.0f : 0.5f, volume};
    return static_cast<int>(i);
}
void SilentAudioBackend::stop(int ch) {
    if (ch >= 0 && static_cast<size_t>(ch) < channels_.size()) channels_[static_cast<size_t>(ch)].active = false;
}
void SilentAudioBackend::setVolume(int ch, float volume) {
    if (ch >= 0 && static_cast<size_t>(ch) < channels_.size()) channels_[static_cast<size_t>(ch)].volume = volume;
}
float SilentAudioBackend::volumeOf(int ch) const {
    return isPlaying(ch) ? channels_[static_cast<size_t>(ch)].volume : 0.0f;
}
bool SilentAudioBackend::isPlaying(int ch) const {
    return ch >= 0 && static_cast<size_t>(ch) < channels_.size() && channels_[static_cast<size_t>(ch)].active;
}
void SilentAudioBackend::stopAll() {
    for (auto& c : channels_) c.active = false;
}
void SilentAudioBackend::advance(float seconds) {
    // The order of the tests matters: loops and idle slots are ruled out before the countdown is
    // touched.
    for (auto& c : channels_)
        if (c.active && !c.loop && (c.remaining -= seconds) <= 0) c.active = false;
}

// The folder goes first, so a dot in a folder name is not taken for the extension.
// "audio/take.2.ogg" gives "take.2".
std::string Audio::clipName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

void Audio::record(PlayedClip clip) {
    // Counted before the move below empties the name. Trimming the log leaves the counts alone.
    ++counts_[clip.clip];
    played_.push_back(std::move(clip));
    if (played_.size() > kPlayedKept) played_.pop_front();
}

int Audio::timesPlayed(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

std::string Audio::resolve(const std::string& clip) const { return assets_ ? assets_->path(clip) : clip; }

void Audio::started(int channel, const std::string& clip) {
    if (channel < 0) return;
    // A channel number may come back for a new sound once its last one ended.
    std::erase(voices_, channel);
    if (voiceClips_.count(clip)) voices_.push_back(channel);
}

void Audio::play(Object& owner, AudioSource& source, const std::string& clip, bool loop) {
    // Comes before the empty check, so playing an empty clip silences the source.
    stop(source);
    if (clip.empty()) return;
    const Playing playing{clip, source.volume, loop};
    // The recorded volume leaves out the duck, which heard() applies to what the backend gets.
    record({clipName(clip), owner.path(), loop, source.volume * gainOf(clip), clip});
    if (!backend_) return;
    source.channel = backend_->play(resolve(clip), heard(playing), loop);
    if (source.channel >= 0) channels_[source.channel] = playing;
    started(source.channel, clip);
}

int Audio::playOneShot(Object& owner, AudioSource& source, const std::string& clip, float volumeScale) {
    if (clip.empty()) return -1;
    // Without an engine there is no frame number to compare, so repeats are not filtered.
    if (hasEngine()) {
        if (engine().time.frameCount != tick_) {
            tick_ = engine().time.frameCount;
            startedThisTick_.clear();
        }
        // The set covers all sources: the first request in a tick decides the volume, and later
        // ones return -1 unrecorded.
        if (!startedThisTick_.insert(clip).second) return -1;
    }
    const float volume = source.volume * volumeScale * gainOf(clip);
    record({clipName(clip), owner.path(), false, volume, clip});
    if (!backend_) return -1;
    const int channel = backend_->play(resolve(clip), volume, false);
    // A leftover entry would let refreshVolumes() give this sound the volume of an earlier clip.
    channels_.erase(channel);  // a one-shot: not a source's own clip
    started(channel, clip);
    return channel;
}

void Audio::stop(AudioSource& source) {
    if (backend_ && source.channel >= 0) backend_->stop(source.channel);
    channels_.erase(source.channel);
    // The number may soon belong to another sound, so the source must forget it.
    source.channel = -1;
}

void Audio::refreshVolumes() {
    if (!backend_) return;
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (!backend_->isPlaying(it->first)) {
            it = channels_.erase(it);
            continue;
        }
        // A loop at volume 0.8 with gain 0.5 and duck 0.25 gets 0.1; a clip that does not loop
        // gets 0.4.
        backend_->setVolume(it->first, heard(it->second));
        ++it;
    }
}

bool Audio::isPlaying(const AudioSource& source) const {
    return backend_ && source.channel >= 0 && backend_->isPlaying(source.channel);
}

void Audio::setVolume(AudioSource& source, float volume) {
    source.volume = volume;
    if (!backend_ || source.channel < 0) return;
    auto it = channels_.find(source.channel);
    if (it == channels_.end()) {
        backend_->setVolume(source.channel, volume);
        return;
    }
    // The stored volume has to change too, or the next refreshVolumes() would bring the old one
    // back.
    it->second.volume = volume;
    backend_->setVolume(source.channel, heard(it->second));
}

void Audio::stopAll() {
    if (backend_) backend_->stopAll();
    channels_.clear();
    voices_.clear();
}

// Drops ended channels as it asks, which is why it is not const.
bool Audio::voicePlaying() {
    if (!backend_) return false;
    std::erase_if(voices_, [this](int ch) { return !backend_->isPlaying(ch); });
    return !voices_.empty();
}

void Audio::stopVoice(int channel) {
    auto it = std::find(voices_.begin(), voices_.end(), channel);
    if (it == voices_.end()) return;
    // Removed before the fade, so voicePlaying() no longer counts the line while it dies away. A
    // channel not listed as a voice is left alone.
    voices_.erase(it);
    // Quick enough that the next line does not talk over it, slow enough not to click.
    if (backend_) backend_->fadeOut(channel, 0.06f);
}

// Reaches loops already playing at once; one-shots are not in `channels_` and keep their volume.
void Audio::setDuck(float factor) {
    duck_ = factor;
    refreshVolumes();
}

}  // namespace td
