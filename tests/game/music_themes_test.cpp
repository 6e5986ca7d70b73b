// Each part of the day has its own short theme on the menu's kept music object: the theme follows
// the scenes, the music object and its volume stay, and the menu still starts its own afresh.
#include <gtest/gtest.h>

#include "services/background_music.h"
#include "support/game.h"

namespace td {
namespace {

TEST(MusicThemes, FollowThePartOfTheDayByTheSceneNumber) {
    struct Case {
        const char* scene;
        std::string theme;
    } cases[] = {
        {"1.MainScene", "audio/music/BgMusic.ogg"},
        {"1.1.SavedGameScene", "audio/music/BgMusic.ogg"},
        {"2.SelectionScene", "audio/music/BgMusic.ogg"},
        {"3.1.BedRoomSleepingScene", "audio/music/theme_home.ogg"},
        {"4.3.5.DonutMakingScene_5", "audio/music/theme_home.ogg"},
        {"DressUp", "audio/music/theme_home.ogg"},
        {"school_bag mini game", "audio/music/theme_home.ogg"},
        {"6.0.ClassroomScene", "audio/music/theme_school.ogg"},
        {"7.2.MiniGame_6", "audio/music/theme_school.ogg"},
        {"8.1.CanteenScene", "audio/music/theme_school.ogg"},
        {"9.3.SlidingScene", "audio/music/theme_playground.ogg"},
        {"10.2.FinalScene", "audio/music/theme_home.ogg"},  // not the menu's: "10" is not "1"
        {"5.1.BusToDesScene", ""},                          // the bus keeps what plays
        {"bus_puzzle", ""},
        {"LoadingScene", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BackgroundMusic::themeFor(c.scene), c.theme) << c.scene;
}

class Themes : public testing::FlowTest {};

TEST_F(Themes, TheKeptMusicTakesUpEachPartsThemeAtItsVolumeAndTheMenuRestartsItsOwn) {
    start("1.MainScene", "");
    drive.wait(0.2f);
    Object* music = BackgroundMusic::BgMusic.get();
    ASSERT_NE(music, nullptr);
    engine().audio.setVolume(*music->audio, 0.25f);  // as the choice of a child leaves it

    drive.forgetPlayed();
    drive.load("3.1.BedRoomSleepingScene");
    drive.wait(0.2f);
    EXPECT_EQ(BackgroundMusic::BgMusic.get(), music) << "the same kept object plays on";
    EXPECT_EQ(music->audio->clip, "audio/music/theme_home.ogg");
    EXPECT_EQ(played("theme_home"), 1);
    EXPECT_TRUE(engine().audio.isPlaying(*music->audio));
    EXPECT_FLOAT_EQ(music->audio->volume, 0.25f);

    drive.load("3.0.BadroomScene");  // the same part: the tune plays on, not from its start
    drive.wait(0.2f);
    EXPECT_EQ(played("theme_home"), 1);

    drive.load("7.2.MiniGame_6");
    drive.wait(0.2f);
    EXPECT_EQ(music->audio->clip, "audio/music/theme_school.ogg");
    EXPECT_EQ(played("theme_school"), 1);

    drive.load("1.MainScene");
    drive.wait(0.2f);
    ASSERT_TRUE(BackgroundMusic::BgMusic);
    EXPECT_NE(BackgroundMusic::BgMusic.get(), music) << "the menu keeps its own music object again";
    EXPECT_EQ(BackgroundMusic::BgMusic->audio->clip, "audio/music/BgMusic.ogg");
    EXPECT_EQ(played("BgMusic"), 1);
}

}  // namespace
}  // namespace td
