// The sound service on the game's own scenes and clips. It turns the music and the loops down under
// every voice line: the snoring under the wake-up's first line, the menu music under the welcome
// (a line the menu plays as a plain effect); the silent backend keeps each channel's volume. And a
// pending line called off stays quiet, or stops if it already plays.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "services/background_music.h"
#include "services/sound.h"
#include "services/sound_manager.h"
#include "support/game.h"

namespace td {
namespace {

class SoundService : public testing::FlowTest {
protected:
    // What the channel of `o`'s own sound plays at now.
    float heard(const ObjRef& o) {
        auto* silent = dynamic_cast<SilentAudioBackend*>(engine().audio.backend());
        if (!silent) {
            ADD_FAILURE() << "the headless build plays through the silent backend";
            return -1;
        }
        return o && o->audio ? silent->volumeOf(o->audio->channel) : -1;
    }
};

TEST_F(SoundService, TheSnoringGoesDownUnderTheFirstLineAndComesBackAfterIt) {
    start("3.1.BedRoomSleepingScene", "");
    auto* wake = script<BedRoomSleepingScene>("BedRoomSleepingScene");
    const ObjRef snore = wake->SnoozingSound;
    const float own = snore->audio->volume;

    drive.wait(SoundManager::kDuckSeconds + 0.05f);
    ASSERT_EQ(played("wakeup_line_1"), 1);
    EXPECT_NEAR(heard(snore), own * SoundManager::kDuck, 1e-4) << "a third under the line";
    EXPECT_FLOAT_EQ(snore->audio->volume, own) << "the source keeps its own volume; only what is heard changes";

    // The silent backend ends a one-shot after half a second; the snore then comes back slowly.
    drive.wait(0.5f);
    EXPECT_GT(heard(snore), own * SoundManager::kDuck);
    EXPECT_LT(heard(snore), own);
    drive.wait(SoundManager::kRecoverSeconds);
    EXPECT_FLOAT_EQ(heard(snore), own);

    // An effect is no voice line: nothing goes down for a click.
    sound::click();
    drive.wait(0.1f);
    EXPECT_FLOAT_EQ(heard(snore), own);
}

TEST_F(SoundService, TheMenuMusicGoesDownUnderTheWelcome) {
    start("1.MainScene", "");
    drive.wait(0.5f);
    const ObjRef music = BackgroundMusic::BgMusic;
    ASSERT_TRUE(music);
    const float own = music->audio->volume;
    EXPECT_FLOAT_EQ(heard(music), own) << "the bus engine is a loop, no voice";

    drive.wait(1.7f);  // the bus arrives after 2 s and the welcome is spoken
    ASSERT_EQ(played("welcome"), 1);
    EXPECT_NEAR(heard(music), own * SoundManager::kDuck, 1e-4);
    // A fade of the music's own volume (the selection sets it) stays under the duck.
    engine().audio.setVolume(*music->audio, 0.25f);
    EXPECT_NEAR(heard(music), 0.25f * SoundManager::kDuck, 1e-4);
}

TEST_F(SoundService, APendingLineCalledOffStaysQuietOrStopsWhereItIs) {
    start("3.1.BedRoomSleepingScene", "");
    drive.wait(0.6f);  // past the first line
    auto* wake = script<BedRoomSleepingScene>("BedRoomSleepingScene");
    const AudioClip line = wake->line_3_sound;
    ASSERT_FALSE(engine().audio.voicePlaying());

    drive.forgetPlayed();
    sound::PendingLine early = sound::sayAfter(*wake, 0.2f, line);
    drive.wait(0.1f);
    EXPECT_TRUE(early.pending());
    early.cancel();
    EXPECT_FALSE(early.pending());
    drive.wait(0.3f);
    EXPECT_EQ(played("wakeup_line_3"), 0) << "called off before its time: never said";

    sound::PendingLine late = sound::sayAfter(*wake, 0.1f, line);
    drive.wait(0.2f);
    EXPECT_EQ(played("wakeup_line_3"), 1);
    EXPECT_FALSE(late.pending());
    ASSERT_TRUE(engine().audio.voicePlaying());
    late.cancel();
    EXPECT_FALSE(engine().audio.voicePlaying()) << "called off while said: cut short";
}

}  // namespace
}  // namespace td
