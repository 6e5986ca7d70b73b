/*
 * Starts sounds through SDL_mixer and returns an integer id for each, which later calls use to
 * steer that sound. A looping file is first offered to the single music stream; everything else
 * becomes a decoded clip from the cache, played on a free mixer channel. The per-channel play
 * counts tie an id to one use of its channel, so calls with an outdated id have no effect. The
 * device is opened before the object exists and closed last in its destructor.
 */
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
// Rounds to SDL_mixer's integer scale, whose top is 128: 0.5 becomes 64.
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
    // Sized by what the mixer actually allocated, so every index into plays_ is a real channel. A
    // count of 0 means the channel has not been used yet.
    b->plays_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return b;
}

MixerAudioBackend::MixerAudioBackend()
    : clips_(
          kClipBudgetBytes,
          [](const std::string& file) {
              Mix_Chunk* c = Mix_LoadWAV(file.c_str());
              return ClipCache::Clip{c, c ? c->alen : 0};
          },
          [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); },
          [this](void* c) { return chunkPlaying(static_cast<Mix_Chunk*>(c)); }) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before anything is freed: once the channels are halted, chunkPlaying is false
    // for every clip, so none counts as in use when the cache is trimmed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    clips_.trim();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& file) {
    // A file that failed once is not tried again, so a missing sound costs one load and one log
    // line however often it is played.
    if (std::find(failed_.begin(), failed_.end(), file) != failed_.end()) return nullptr;
    auto* c = static_cast<Mix_Chunk*>(clips_.get(file));
    if (!c) {
        failed_.push_back(file);
        log::warn("cannot load the sound " + file + ": " + Mix_GetError());
    }
    return c;
}

bool MixerAudioBackend::chunkPlaying(const Mix_Chunk* c) const {
    // Mix_GetChunk still returns the last chunk of a channel that has finished, so Mix_Playing has
    // to agree before the clip counts as in use.
    for (int ch = 0; ch < static_cast<int>(plays_.size()); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
    return false;
}

int MixerAudioBackend::playMusic(const std::string& file, float volume) {
    // One tune streams at a time; another looping tune meanwhile is decoded like any clip.
    if (file.find("/music/") == std::string::npos || (music_ && Mix_PlayingMusic())) return -1;
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) return -1;
    Mix_VolumeMusic(mixVolume(volume));
    // Wraps at 2^28, so kMusicBase (2^30) plus the count still fits in an int.
    musicPlays_ = (musicPlays_ + 1) % (1 << 28);
    musicId_ = kMusicBase + musicPlays_;
    return musicId_;
}

int MixerAudioBackend::play(const std::string& file, float volume, bool loop) {
    if (loop)
        if (int id = playMusic(file, volume); id >= 0) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return -1;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // Capacity doubles from 32 to 64, 128 and at most 256; past that a channel number would no
    // longer fit in the remainder part of an id.
    if (ch < 0 && plays_.size() < kMaxChannels) {
        // Every channel busy: grow rather than drop the sound.
        int n = Mix_AllocateChannels(std::min<int>(kMaxChannels, static_cast<int>(plays_.size()) * 2));
        plays_.resize(static_cast<size_t>(n), 0);
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(plays_.size())) return -1;
    Mix_Volume(ch, mixVolume(volume));
    int& plays = plays_[static_cast<size_t>(ch)];
    // Runs from 1 to 1000000 and then back to 1, so a used channel's count is not 0. The largest
    // id, 1000000 * 256 + 255, stays below kMusicBase.
    plays = plays % 1000000 + 1;
    return plays * kMaxChannels + ch;
}

int MixerAudioBackend::mixerChannel(int id) const {
    // Undoes the packing in play: the third sound on channel 5 has id 3 * 256 + 5 = 773, which
    // gives channel 773 % 256 = 5 and count 773 / 256 = 3. Once a fourth sound starts there, the
    // counts differ and 773 is stale. Music ids and -1 are turned away here too.
    if (id < kMaxChannels || id >= kMusicBase) return -1;
    int ch = id % kMaxChannels;
    if (ch >= static_cast<int>(plays_.size()) || plays_[static_cast<size_t>(ch)] != id / kMaxChannels) return -1;
    return ch;
}

void MixerAudioBackend::stop(int id) {
    if (isMusic(id)) Mix_HaltMusic();
    if (int ch = mixerChannel(id); ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudioBackend::isPlaying(int id) const {
    if (isMusic(id)) return Mix_PlayingMusic() != 0;
    int ch = mixerChannel(id);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioBackend::setVolume(int id, float volume) {
    if (isMusic(id)) Mix_VolumeMusic(mixVolume(volume));
    if (int ch = mixerChannel(id); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerAudioBackend::fadeOut(int id, float seconds) {
    // At least 1 ms is passed on, so a fade of zero or negative length still ends the sound almost
    // at once.
    if (isMusic(id)) Mix_FadeOutMusic(std::max(1, static_cast<int>(std::lround(seconds * 1000))));
    if (int ch = mixerChannel(id); ch >= 0) Mix_FadeOutChannel(ch, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

void MixerAudioBackend::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

}  // namespace td
