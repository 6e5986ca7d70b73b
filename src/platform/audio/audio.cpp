#include "platform/audio/audio.h"

#include "platform/core/assets.h"

#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace td {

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
    for (auto& c : channels_)
        if (c.active && !c.loop && (c.remaining -= seconds) <= 0) c.active = false;
}

std::string Audio::clipName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

void Audio::record(PlayedClip clip) {
    ++counts_[clip.clip];
    played_.push_back(std::move(clip));
    if (played_.size() > kPlayedKept) played_.pop_front();
}

int Audio::timesPlayed(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

std::string Audio::resolve(const std::string& clip) const { return assets_ ? assets_->path(clip) : clip; }

void Audio::play(Object& owner, AudioSource& source, const std::string& clip, bool loop) {
    stop(source);
    if (clip.empty()) return;
    float volume = source.volume * gainOf(clip);
    record({clipName(clip), owner.path(), loop, volume});
    if (!backend_) return;
    source.channel = backend_->play(resolve(clip), volume, loop);
    if (source.channel >= 0) channels_[source.channel] = {clip, source.volume};
}

void Audio::playOneShot(Object& owner, AudioSource& source, const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    float volume = source.volume * volumeScale * gainOf(clip);
    record({clipName(clip), owner.path(), false, volume});
    if (backend_) {
        int ch = backend_->play(resolve(clip), volume, false);
        channels_.erase(ch);  // a one-shot: not a source's own clip
    }
}

void Audio::stop(AudioSource& source) {
    if (backend_ && source.channel >= 0) backend_->stop(source.channel);
    channels_.erase(source.channel);
    source.channel = -1;
}

void Audio::refreshVolumes() {
    if (!backend_) return;
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (!backend_->isPlaying(it->first)) {
            it = channels_.erase(it);
            continue;
        }
        backend_->setVolume(it->first, it->second.volume * gainOf(it->second.clip));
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
    if (it != channels_.end()) it->second.volume = volume;
    backend_->setVolume(source.channel, volume * (it != channels_.end() ? gainOf(it->second.clip) : 1.0f));
}

void Audio::stopAll() {
    if (backend_) backend_->stopAll();
    channels_.clear();
}

}  // namespace td
