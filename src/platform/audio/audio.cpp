#include "platform/audio/audio.h"

#include "platform/core/assets.h"

#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace td {

int SilentAudioBackend::play(const std::string&, float, bool loop) {
    size_t i = 0;
    while (i < channels_.size() && channels_[i].active) ++i;
    if (i == channels_.size()) channels_.push_back({});
    // Without decoding we do not know a one-shot's length; half a second is a fair stand-in.
    channels_[i] = {true, loop, loop ? 0.0f : 0.5f};
    return static_cast<int>(i);
}
void SilentAudioBackend::stop(int ch) {
    if (ch >= 0 && static_cast<size_t>(ch) < channels_.size()) channels_[static_cast<size_t>(ch)].active = false;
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
    record({clipName(clip), owner.path(), loop});
    if (backend_) source.channel = backend_->play(resolve(clip), source.volume, loop);
}

void Audio::playOneShot(Object& owner, AudioSource& source, const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    record({clipName(clip), owner.path(), false});
    if (backend_) backend_->play(resolve(clip), source.volume * volumeScale, false);
}

void Audio::stop(AudioSource& source) {
    if (backend_ && source.channel >= 0) backend_->stop(source.channel);
    source.channel = -1;
}

bool Audio::isPlaying(const AudioSource& source) const {
    return backend_ && source.channel >= 0 && backend_->isPlaying(source.channel);
}

void Audio::setVolume(AudioSource& source, float volume) {
    source.volume = volume;
    if (backend_ && source.channel >= 0) backend_->setVolume(source.channel, volume);
}

void Audio::stopAll() {
    if (backend_) backend_->stopAll();
}

}  // namespace td
