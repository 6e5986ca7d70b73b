// Decoded sound within a budget: the least recently played clip that is not playing goes first,
// a clip freed plays again when asked for, and a looping tune streams instead of being decoded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/backend/sdl/clip_cache.h"
#include "platform/backend/sdl/mixer_audio.h"
#include "platform/core/assets.h"

namespace td {
namespace {

struct FakeClips {
    std::map<std::string, size_t> sizes;
    std::set<std::string> playing, freed;
    int loads = 0;
    ClipCache cache{10,
                    [this](const std::string& f) {
                        ++loads;
                        auto it = sizes.find(f);
                        return it == sizes.end() ? ClipCache::Clip{} : ClipCache::Clip{new std::string(f), it->second};
                    },
                    [this](void* d) {
                        freed.insert(*static_cast<std::string*>(d));
                        delete static_cast<std::string*>(d);
                    },
                    [this](void* d) { return playing.count(*static_cast<std::string*>(d)) != 0; }};
};

TEST(ClipCache, OverBudgetTheLeastRecentlyPlayedClipNotPlayingGoes) {
    FakeClips f;
    f.sizes = {{"a", 4}, {"b", 4}, {"c", 4}, {"d", 4}, {"big", 12}};
    f.cache.get("a");
    f.cache.get("b");
    f.cache.get("a");  // a is now more recent than b
    f.cache.get("c");
    EXPECT_EQ(f.freed, (std::set<std::string>{"b"}));
    EXPECT_EQ(f.cache.bytes(), 8u);

    f.playing = {"a"};  // the oldest, but still heard
    f.cache.get("d");
    EXPECT_TRUE(f.cache.holds("a"));
    EXPECT_FALSE(f.cache.holds("c"));
    EXPECT_TRUE(f.cache.holds("d"));

    // A clip bigger than the whole budget still plays; what is not playing makes way for it.
    EXPECT_NE(f.cache.get("big"), nullptr);
    EXPECT_TRUE(f.cache.holds("big"));
    EXPECT_TRUE(f.cache.holds("a"));
    EXPECT_FALSE(f.cache.holds("d"));

    int loads = f.loads;
    EXPECT_NE(f.cache.get("b"), nullptr) << "a freed clip is decoded again";
    EXPECT_EQ(f.loads, loads + 1);
    EXPECT_EQ(f.cache.get("missing"), nullptr);
    EXPECT_FALSE(f.cache.holds("missing"));
}

// The clips under `dir`, in or out of its music folder.
std::vector<std::string> clipsUnder(const std::string& dir, bool music) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.path().extension() == ".ogg" && (e.path().string().find("/music/") != std::string::npos) == music)
            out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(MixerClips, AClipFreedPlaysAgainAndATuneStreams) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudioBackend::open();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(mixer, nullptr);
    std::string audio = Assets::findBesideExecutable() + "/audio";
    std::vector<std::string> voices = clipsUnder(audio, false), tunes = clipsUnder(audio, true);
    ASSERT_FALSE(voices.empty());
    ASSERT_FALSE(tunes.empty());

    std::string first = voices.front();
    mixer->stop(mixer->play(first, 1, false));
    for (size_t i = 1; i < voices.size() && mixer->clips().holds(first); ++i) mixer->stop(mixer->play(voices[i], 1, false));
    ASSERT_FALSE(mixer->clips().holds(first)) << "the day's sounds outgrow the budget";
    EXPECT_LE(mixer->clips().bytes(), MixerAudioBackend::kClipBudgetBytes);
    int again = mixer->play(first, 1, false);
    EXPECT_TRUE(mixer->isPlaying(again));

    int tune = mixer->play(tunes.front(), 0.5f, true);
    EXPECT_TRUE(mixer->isPlaying(tune));
    EXPECT_FALSE(mixer->clips().holds(tunes.front())) << "a tune is not decoded whole";
    mixer->setVolume(tune, 0.2f);
    EXPECT_TRUE(mixer->isPlaying(again)) << "the tune and the voice play side by side";
    mixer->stop(tune);
    EXPECT_FALSE(mixer->isPlaying(tune));
}

}  // namespace
}  // namespace td
