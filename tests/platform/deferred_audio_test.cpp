// The sound device opens beside the first frame: sounds started before it is open play once it
// is, and without a device the game plays on silently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backend/sdl/deferred_audio.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace td {
namespace {

std::string someClip() {
    std::string dir = Assets::findBesideExecutable() + "/audio";
    for (auto& f : std::filesystem::recursive_directory_iterator(dir))
        if (f.path().extension() == ".ogg") return f.path().string();
    return {};
}

TEST(DeferredAudio, SoundsStartedWhileTheDeviceOpensPlayOnIt) {
    std::string clip = someClip();
    ASSERT_FALSE(clip.empty());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DeferredAudioBackend audio;
    int early = audio.play(clip, 0.5f, true);  // very likely before the device is open
    ASSERT_GE(early, 0);
    audio.settle();
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_TRUE(audio.isPlaying(early)) << "the early loop went on to the device";
    int late = audio.play(clip, 1, true);
    EXPECT_NE(late, early);
    EXPECT_TRUE(audio.isPlaying(late));
    audio.stop(early);
    EXPECT_FALSE(audio.isPlaying(early));
    EXPECT_TRUE(audio.isPlaying(late));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(late));
}

TEST(DeferredAudio, WithoutADevicePlaysOnSilently) {
    auto old = log::setSink([](log::Level, std::string_view) {});
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    DeferredAudioBackend audio;
    int loop = audio.play("/no/such/clip.ogg", 1, true);
    audio.settle();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(audio.isPlaying(loop)) << "a loop keeps playing for the game's checks";
    int shot = audio.play("/no/such/clip.ogg", 1, false);
    audio.advance(1.0f);
    EXPECT_FALSE(audio.isPlaying(shot)) << "one-shots end";
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    log::setSink(old);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace td
