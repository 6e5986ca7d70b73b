#include "platform/backend/sdl/deferred_audio.h"

#include <SDL.h>

#include "platform/backend/sdl/mixer_audio.h"

namespace td {

DeferredAudioBackend::DeferredAudioBackend() {
    opening_ = std::async(std::launch::async, [] {
        auto mixer = MixerAudioBackend::open();
        SDL_TLSCleanup();  // SDL's per-thread error text, which a thread it did not start leaves behind
        return mixer;
    });
}

DeferredAudioBackend::~DeferredAudioBackend() {
    settle();
    mixer_.reset();
}

void DeferredAudioBackend::settle() {
    if (settled_) return;
    opening_.wait();
    poll();
}

void DeferredAudioBackend::poll() {
    if (settled_ || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Set before get(), which empties the future: it must not be asked again.
    settled_ = true;
    mixer_ = opening_.get();
    if (!mixer_) return;  // no device: the stand-in plays on for good
    for (auto& [ch, e] : early_)
        if (silent_.isPlaying(ch)) e.mixerChannel = mixer_->play(e.file, e.volume, e.loop);
}

int DeferredAudioBackend::play(const std::string& file, float volume, bool loop) {
    poll();
    if (mixer_) {
        int ch = mixer_->play(file, volume, loop);
        return ch < 0 ? -1 : ch + kLateBase;
    }
    int ch = silent_.play(file, volume, loop);
    if (!settled_) early_[ch] = {file, volume, loop, -1};
    return ch;
}

void DeferredAudioBackend::stop(int channel) {
    poll();
    if (channel >= kLateBase) {
        if (mixer_) mixer_->stop(channel - kLateBase);
        return;
    }
    silent_.stop(channel);
    if (auto it = early_.find(channel); it != early_.end()) {
        // The poll() above may have just started this sound on the mixer, so both sides are
        // stopped.
        if (mixer_ && it->second.mixerChannel >= 0) mixer_->stop(it->second.mixerChannel);
        early_.erase(it);
    }
}

bool DeferredAudioBackend::isPlaying(int channel) const {
    if (channel >= kLateBase) return mixer_ && mixer_->isPlaying(channel - kLateBase);
    if (auto it = early_.find(channel); mixer_ && it != early_.end() && it->second.mixerChannel >= 0)
        return mixer_->isPlaying(it->second.mixerChannel);
    return silent_.isPlaying(channel);
}

void DeferredAudioBackend::setVolume(int channel, float volume) {
    poll();
    if (channel >= kLateBase) {
        if (mixer_) mixer_->setVolume(channel - kLateBase, volume);
        return;
    }
    if (auto it = early_.find(channel); it != early_.end()) {
        // Remembered so that a sound handed over later starts at its latest volume.
        it->second.volume = volume;
        if (mixer_ && it->second.mixerChannel >= 0) mixer_->setVolume(it->second.mixerChannel, volume);
    }
}

void DeferredAudioBackend::stopAll() {
    poll();
    silent_.stopAll();
    early_.clear();
    if (mixer_) mixer_->stopAll();
}

void DeferredAudioBackend::advance(float seconds) {
    poll();
    silent_.advance(seconds);
    if (mixer_) mixer_->advance(seconds);
}

}  // namespace td
