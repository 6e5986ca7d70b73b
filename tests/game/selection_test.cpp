#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/store/settings.h"
#include "services/background_music.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

using testing::FlowTest;

class SelectionTest : public FlowTest {
protected:
    void startSelection() {
        start("2.SelectionScene", "");
        app->tick();
    }
    Object* character(int i) { return find("Character" + std::to_string(i)); }
    CharacterSelectionScene* script() { return FlowTest::script<CharacterSelectionScene>("CharacterSelection"); }
    std::string button(int i) { return "Canvas/ChooseButton" + std::to_string(i); }
    int activeCharacters() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += character(i)->activeSelf();
        return n;
    }
};

TEST_F(SelectionTest, TapsBeforeTheButtonsWakeDoNothing) {
    startSelection();
    EXPECT_GT(played("intro"), 0);
    app->advance(1.5f);
    run("press " + button(2));
    script()->SelectCharacterAt(1);  // even a call that gets past the button is turned away
    app->advance(0.3f);              // just short of the 2 s
    run("press " + button(3));
    EXPECT_FALSE(script()->bool_Sound);
    EXPECT_EQ(CharacterSelectionScene::selectedCharacterNumber, 0);
    EXPECT_FALSE(engine().settings.has("selectedCharacterNumber"));
    EXPECT_EQ(activeCharacters(), 4);
    EXPECT_EQ(played("pick_child1") + played("pick_child2") + played("pick_child3"), 0);

    app->advance(0.3f);
    EXPECT_TRUE(script()->bool_Sound);
    EXPECT_TRUE(find(button(0))->button->interactable);
}

// Whichever way a new day starts, the last day's flags start afresh and the chosen outfit stays.
TEST_F(SelectionTest, ANewDayStartsTheDaysFlagsAfresh) {
    start("1.1.SavedGameScene", "");
    run("set static WashroomScene.isToiletDone true\nset static BedRoomSleepingScene.isSleepingScenePlayed true\n"
        "wait 0.7\npress Canvas/mainPopUp/ResumeButton");
    drive.expectStatic("WashroomScene.isToiletDone", false);
    drive.expectStatic("BedRoomSleepingScene.isSleepingScenePlayed", false);
    run("set static WashroomScene.isBathDone true\nset static CharacterManager.selectedTieNumber 2\nload 2.SelectionScene\nwait 0.1");
    drive.expectStatic("WashroomScene.isBathDone", false);
    drive.expectStatic("CharacterManager.selectedTieNumber", 2);
}

// Each button names its own child: the choice is stored on disk before the scene is left, only
// that child stays and waves, and 1.2 s later the loading screen heads for the wake-up scene.
class ChoosingEachChild : public SelectionTest, public ::testing::WithParamInterface<int> {};
TEST_P(ChoosingEachChild, StoresShowsAndGoesOnToWakeUp) {
    const int x = GetParam();
    startSelection();
    app->advance(2.1f);
    run("press " + button(x));

    EXPECT_EQ(CharacterSelectionScene::selectedCharacterNumber, x);
    Settings reread;
    reread.open(dataDir().string());
    EXPECT_EQ(reread.getInt("selectedCharacterNumber", -1), x);
    EXPECT_GT(played("pick_child" + std::to_string(x)), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(character(i)->activeSelf(), i == x) << "character " << i;
    EXPECT_EQ(character(x)->animator->state, "CharacterFront_Waving");
    EXPECT_TRUE(particles::isPlaying(*find("ConfettiLeft")));
    EXPECT_TRUE(particles::isPlaying(*find("ConfettiRight")));

    // A second tap on another child changes nothing.
    const int other = (x + 1) % 4;
    run("press " + button(other));
    EXPECT_EQ(CharacterSelectionScene::selectedCharacterNumber, x);
    EXPECT_EQ(played("pick_child" + std::to_string(other)), 0);

    // 1.2 s after the choice: the cover comes down and the loading screen takes over.
    int ticks = ticksUntilScene("LoadingScene", 200);
    EXPECT_GE(ticks, 60);
    EXPECT_LE(ticks, 75);
    EXPECT_EQ(LoadingScene::SceneNumber, 3);
}
INSTANTIATE_TEST_SUITE_P(Children, ChoosingEachChild, ::testing::Values(0, 1, 2, 3), testing::CaseName{});

TEST_F(SelectionTest, KeptMusicHushesForTheIntroAndComesBackQuietly) {
    start("LoadingScene", "");
    Object* music = engine().scenes.kept().root().createChild("BgMusic");
    music->audio = std::make_unique<AudioSource>();
    music->audio->loop = true;
    BackgroundMusic::BgMusic = music->ref();
    run("load 2.SelectionScene\nwait 0.1");
    EXPECT_EQ(music->audio->volume, 0.0f);
    run("wait 2\npress " + button(1));
    EXPECT_FLOAT_EQ(music->audio->volume, 0.25f);
}

TEST_F(SelectionTest, WorksWithoutKeptMusic) {
    startSelection();
    ASSERT_FALSE(BackgroundMusic::BgMusic);
    run("wait 2.1\npress " + button(3) + "\nwait 1.3");
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(CharacterSelectionScene::selectedCharacterNumber, 3);
}

}  // namespace
}  // namespace td
