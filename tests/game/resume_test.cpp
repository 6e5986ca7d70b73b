#include <gtest/gtest.h>

#include <array>

#include "characters/character_manager.h"
#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

using testing::FlowTest;

const std::array<const char*, 6> kKeys = {"selectedCharacterNumber", "selectedShirtNumber", "selectedTieNumber",
                                          "selectedShortNumber",     "selectedShokesNumber", "selectedShoesNumber"};

std::array<int, 6> restored() {
    return {CharacterSelectionScene::selectedCharacterNumber, CharacterManager::selectedShirtNumber,
            CharacterManager::selectedTieNumber,              CharacterManager::selectedShortNumber,
            CharacterManager::selectedShokesNumber,           CharacterManager::selectedShoesNumber};
}

class ResumeTest : public FlowTest {
protected:
    void startResume() {
        start("1.1.SavedGameScene", "");
        app->advance(0.7f);  // the cover has lifted
    }
};

struct StoreCase : testing::NamedCase {
    bool stored;              // false: nothing was ever written
    std::array<int, 6> put;   // in the order of kKeys
    std::array<int, 6> want;
};
class ResumeFromStore : public ResumeTest, public ::testing::WithParamInterface<StoreCase> {};
TEST_P(ResumeFromStore, RestoresTheDayAndGoesOnToTheBedroom) {
    const StoreCase& c = GetParam();
    startResume();
    if (c.stored)
        for (size_t i = 0; i < kKeys.size(); ++i) engine().settings.setInt(kKeys[i], c.put[i]);
    ASSERT_EQ(CharacterManager::selectedShirtNumber, -1);  // program-start values before the press

    run("press Canvas/mainPopUp/ResumeButton");
    EXPECT_EQ(restored(), c.want);
    EXPECT_TRUE(particles::isPlaying(*find("hitPS")));
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);

    int ticks = ticksUntilScene("LoadingScene", 200);
    EXPECT_EQ(ticks, 48);  // the fade time, in real time
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
    EXPECT_EQ(restored(), c.want);
}
INSTANTIATE_TEST_SUITE_P(
    Stores, ResumeFromStore,
    ::testing::Values(StoreCase{"Empty", false, {}, {0, 0, 0, 0, 0, 0}},
                      StoreCase{"Saved", true, {2, 3, 1, 4, 5, 2}, {2, 3, 1, 4, 5, 2}},
                      StoreCase{"UnknownCharacter", true, {9, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}}),
    testing::CaseName{});

TEST_F(ResumeTest, NewGameAsksFirstAndNoGoesBackUnchanged) {
    startResume();
    Object* main = find("Canvas/mainPopUp");
    Object* confirm = find("Canvas/newGamePopUp");
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(confirm->activeSelf());

    run("press Canvas/mainPopUp/NewGameButton");
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(confirm->activeSelf());

    run("press Canvas/newGamePopUp/NoButton\nwait 1");
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_EQ(scene(), "1.1.SavedGameScene");
    EXPECT_EQ(restored(), (std::array<int, 6>{0, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(engine().settings.all().empty());
}

TEST_F(ResumeTest, NewDayDuringResumesFadeIsIgnored) {
    startResume();
    run("press Canvas/mainPopUp/ResumeButton\npress Canvas/mainPopUp/NewGameButton");
    EXPECT_FALSE(find("Canvas/newGamePopUp")->activeSelf());
    EXPECT_GT(ticksUntilScene("LoadingScene", 200), 0);
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
}

TEST_F(ResumeTest, ConfirmedNewGameGoesToTheCharacterChoice) {
    startResume();
    run("press Canvas/mainPopUp/NewGameButton\npress Canvas/newGamePopUp/YesButton");
    EXPECT_EQ(ticksUntilScene("LoadingScene", 200), 48);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_EQ(restored(), (std::array<int, 6>{0, -1, -1, -1, -1, -1}));  // nothing restored
    EXPECT_GT(ticksUntilScene("2.SelectionScene", 200), 0);
}

}  // namespace
}  // namespace td
