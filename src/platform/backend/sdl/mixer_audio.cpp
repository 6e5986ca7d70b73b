#include "platform/backend/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace td {

namespace {
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;  // ids are plays * kMaxChannels + channel
int mixVolume(float v) { return static_cast<int>(std::lround(clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn(std::string("no sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    b->plays_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (std::find(failed_.begin(), failed_.end(), file) != failed_.end()) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) {
        failed_.push_back(file);
        log::warn("cannot load the sound " + file + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[file] = c;
    return c;
}

int MixerAudioBackend::play(const std::string& file, float volume, bool loop) {
    Mix_Chunk* c = chunk(file);
    if (!c) return -1;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 && plays_.size() < kMaxChannels) {
        // Every channel busy: grow rather than drop the sound.
        int n = Mix_AllocateChannels(std::min<int>(kMaxChannels, static_cast<int>(plays_.size()) * 2));
        plays_.resize(static_cast<size_t>(n), 0);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(plays_.size())) return -1;
    Mix_Volume(ch, mixVolume(volume));
    int& plays = plays_[static_cast<size_t>(ch)];
    plays = plays % 1000000 + 1;
    return plays * kMaxChannels + ch;
}

int MixerAudioBackend::mixerChannel(int id) const {
    if (id < kMaxChannels) return -1;
    int ch = id % kMaxChannels;
    if (ch >= static_cast<int>(plays_.size()) || plays_[static_cast<size_t>(ch)] != id / kMaxChannels) return -1;
    return ch;
}

void MixerAudioBackend::stop(int id) {
    if (int ch = mixerChannel(id); ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudioBackend::isPlaying(int id) const {
    int ch = mixerChannel(id);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::setVolume(int id, float volume) {
    if (int ch = mixerChannel(id); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerAudioBackend::fadeOut(int id, float seconds) {
    if (int ch = mixerChannel(id); ch >= 0) Mix_FadeOutChannel(ch, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

void MixerAudioBackend::stopAll() { Mix_HaltChannel(-1); }

}  // namespace td
