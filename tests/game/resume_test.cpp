/*
 * Drives the saved-game scene by button presses and checks what reaches the character statics, the
 * settings store, the fader and the loading screen. Values go from the store to the card's preview
 * when the scene starts, but into the statics only when Resume is pressed. Either way out then
 * fades for 48 ticks and hands a scene number to LoadingScene, 2 for Resume and 1 for a confirmed
 * new game. The last suite follows both ways from the menu into the day and compares the music's
 * volume.
 */
#include <gtest/gtest.h>

#include <array>

#include "characters/character_manager.h"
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

// Position i here names the same value as position i of restored() and of the put and want arrays,
// so a change of order must be made in each of them.
const std::array<const char*, 6> kKeys = {"selectedCharacterNumber", "selectedShirtNumber", "selectedTieNumber",
                                          "selectedShortNumber",     "selectedShokesNumber", "selectedShoesNumber"};

// Reads the statics, not the store, so it tells whether a restore has happened. Before one it
// gives 0 for the character and -1 for each garment.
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
    // The values are written after the scene has started, so the press itself must read the store;
    // a copy taken at the start would miss them.
    if (c.stored)
        for (size_t i = 0; i < kKeys.size(); ++i) engine().settings.setInt(kKeys[i], c.put[i]);
    ASSERT_EQ(CharacterManager::selectedShirtNumber, -1);  // program-start values before the press

    // The statics are checked right after the press, while the fade is still running, and again
    // once LoadingScene is up, so the scene change must not reset them.
    run("press Canvas/mainPopUp/ResumeButton");
    EXPECT_EQ(restored(), c.want);
    EXPECT_TRUE(particles::isPlaying(*find("hitPS")));
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);

    int ticks = ticksUntilScene("LoadingScene", 200);
    // 0.8 seconds at 60 ticks a second.
    EXPECT_EQ(ticks, 48);  // the fade time, in real time
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
    EXPECT_EQ(restored(), c.want);
}
// An empty store gives 0 for each value, not the -1 the garments start with. Character 9 does not
// exist, so it falls back to 0 while the five garment values of 1 are kept.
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

    // One second is longer than the 0.8 second fade, so a scene change wrongly begun by either
    // button would show in the scene check below.
    run("press Canvas/newGamePopUp/NoButton\nwait 1");
    EXPECT_TRUE(main->activeSelf());
    EXPECT_FALSE(confirm->activeSelf());
    EXPECT_EQ(scene(), "1.1.SavedGameScene");
    EXPECT_EQ(restored(), (std::array<int, 6>{0, -1, -1, -1, -1, -1}));
    // Opening the question and answering No must write nothing to the store either.
    EXPECT_TRUE(engine().settings.all().empty());
}

// The second press lands while the cover is closing. If it were taken, the question would open
// over a scene that is leaving, or the target could change from 2 to 1.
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
    // The loading bar alone takes about 100 ticks to fill, so the limit of 200 leaves room for the
    // load after it.
    EXPECT_GT(ticksUntilScene("2.SelectionScene", 200), 0);
}

// The card shows the child and the clothes that Go on will bring back, as Resume reads them
// (nothing stored: child 0 in garment 0 of every kind), and speaks its question.
struct PreviewCase : testing::NamedCase {
    bool stored;
    std::array<int, 6> put;  // in the order of kKeys
};
class ResumeCard : public ResumeTest, public ::testing::WithParamInterface<PreviewCase> {};
TEST_P(ResumeCard, ShowsTheStoredChildInTheStoredClothesAndAsksAloud) {
    const PreviewCase& c = GetParam();
    if (c.stored) {
        // Written through a separate Settings before the game starts, because the card is dressed
        // from the store without any press. The block ends this object's life before startResume
        // runs.
        Settings s;
        s.open(dataDir().string());
        for (size_t i = 0; i < kKeys.size(); ++i) s.setInt(kKeys[i], c.put[i]);
    }
    // Without a store the expected array is value-initialised, which gives 0 in all six places:
    // child 0 in garment 0.
    const std::array<int, 6> want = c.stored ? c.put : std::array<int, 6>{};
    startResume();
    EXPECT_EQ(played("welcome_back"), 1);
    const std::string child = "Character" + std::to_string(want[0]);
    // Exactly one of the four children may be active, so a leftover from the scene file fails here
    // too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(find("Character" + std::to_string(i))->activeSelf(), i == want[0]) << i;
    auto* outfit = script<CharacterFrontManager>(child);
    ASSERT_NE(outfit, nullptr);
    // Each stored number is an index into that child's own list of pictures. For the Saved case
    // this expects child 2 with entry 3 of arrayOfShirtFront, entry 1 of the ties and entry 4 of
    // the shorts. For the last two kinds only the left side is compared.
    EXPECT_EQ(outfit->shirtFront->sprite->image, outfit->arrayOfShirtFront[static_cast<size_t>(want[1])].path);
    EXPECT_EQ(outfit->tiePlace->sprite->image, outfit->arrayOfTieTextures[static_cast<size_t>(want[2])].path);
    EXPECT_EQ(outfit->shortPlace->sprite->image, outfit->arrayOfShorts[static_cast<size_t>(want[3])].path);
    EXPECT_EQ(outfit->leftShokesPlace->sprite->image, outfit->arrayOfLeftShokes[static_cast<size_t>(want[4])].path);
    EXPECT_EQ(outfit->leftShoesPlace->sprite->image, outfit->arrayOfLeftShoes[static_cast<size_t>(want[5])].path);
    EXPECT_EQ(outfit->shirtFront->sprite->layer, SortingLayer::UI) << "drawn on the card, not under it";
    // The preview must not touch the statics, or a new day begun from this card would start with
    // the last day's clothes.
    EXPECT_EQ(restored(), (std::array<int, 6>{0, -1, -1, -1, -1, -1})) << "shown, not yet restored";

    run("press Canvas/mainPopUp/NewGameButton");
    EXPECT_FALSE(find(child)->activeSelf()) << "the new-day card has no child of the last day";
    EXPECT_EQ(played("new_day"), 1);
    run("press Canvas/newGamePopUp/NoButton");
    EXPECT_TRUE(find(child)->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Stores, ResumeCard,
                         ::testing::Values(PreviewCase{{"Saved"}, true, {2, 3, 1, 4, 2, 5}}, PreviewCase{{"Empty"}, false, {}}),
                         testing::CaseName{});

// Whichever way the day starts, the menu's tune settles at one level for the rest of it.
class MusicAfter : public FlowTest, public ::testing::WithParamInterface<testing::NamedCase> {};
TEST_P(MusicAfter, TheDaySettlesAtOneLevel) {
    // The case name picks the path, so renaming GoOn in the list below without changing this line
    // would quietly run the new-day path twice.
    const bool goOn = std::string(GetParam().name) == "GoOn";
    start("1.MainScene", "");
    drive.setSetting("selectedCharacterNumber", 1);
    run("wait 2.5\npress Canvas/PlayButton");
    ASSERT_GT(ticksUntilScene("1.1.SavedGameScene", 120), 0);
    ASSERT_TRUE(BackgroundMusic::BgMusic);
    // The music object lives among the kept objects, not in the menu's scene, so this reference
    // stays usable across the scene loads below.
    AudioSource& music = *BackgroundMusic::BgMusic->audio;
    EXPECT_FLOAT_EQ(music.volume, 0.7f) << "the menu's own level";
    if (goOn) {
        run("wait 0.7\npress Canvas/mainPopUp/ResumeButton");
    } else {
        run("wait 0.7\npress Canvas/mainPopUp/NewGameButton\npress Canvas/newGamePopUp/YesButton");
        ASSERT_GT(ticksUntilScene("2.SelectionScene", 300), 0);
        run("wait 2.1\npress Canvas/ChooseButton1");
    }
    // The two ways end in different bedroom scenes, yet both must reach the same kDayVolume.
    ASSERT_GT(ticksUntilScene(goOn ? "3.0.BadroomScene" : "3.1.BedRoomSleepingScene", 400), 0);
    // Gives the volume time to settle after the scene change before it is compared.
    run("wait 2");
    EXPECT_FLOAT_EQ(music.volume, BackgroundMusic::kDayVolume);
}
INSTANTIATE_TEST_SUITE_P(Ways, MusicAfter, ::testing::Values(testing::NamedCase{"GoOn"}, testing::NamedCase{"NewDay"}),
                         testing::CaseName{});

}  // namespace
}  // namespace td
