// The classroom hub on the game's own scene: the walk-in of the first visit, the return from a
// game, the blackboard's pages and where each page leads.
#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "platform/scene/statics.h"
#include "scenes/school/classroom_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// There is no SetUp here: each test calls open() itself, choosing the child and whether a game has
// been played. open() loads the classroom a second time because the statics must be in place
// before the scene starts.
class Classroom : public testing::FlowTest {
protected:
    void open(int child = 2, bool back = false) {
        start("6.0.ClassroomScene", "");
        drive.setStatic("CharacterSelectionScene.selectedCharacterNumber", child);
        drive.setStatic("ClassroomScene.isAnyMiniGamePlayed", back);
        drive.load("6.0.ClassroomScene");
        app->tick();
        room = script<ClassroomScene>("ClassroomScene");
        ASSERT_NE(room, nullptr);
    }
    Object* next() { return find("Canvas/nextButton"); }
    Object* page(int i) { return find("BlackBoard/Game" + std::to_string(i)); }
    // Gives 0 when no page shows, or the number of the single one that does. Pages 2 and 5
    // together go 0, 2, -1, and a third stays at -1, since -1 also counts as true.
    int shownPage() {
        int shown = 0;
        for (int i = 1; i <= 6; ++i)
            if (page(i)->activeSelf()) shown = shown ? -1 : i;
        return shown;  // -1: more than one
    }
    ClassroomScene* room = nullptr;
};

TEST_F(Classroom, FirstVisitWalksTheChosenChildToTheDeskThenFillsTheBoardWithoutANextButton) {
    open(2);
    Object* side = find("Characters/Side2");
    EXPECT_TRUE(side->activeSelf());
    EXPECT_FALSE(find("Characters/Side0")->activeSelf());
    EXPECT_FALSE(find("BlackBoard")->activeSelf());
    drive.expectPlayed("classroom_hello");
    drive.wait(1.5f);
    // At 1.5 s the child must be strictly between the starting place, x = -12.5, and the desk, so
    // still on the way.
    EXPECT_GT(side->position().x, -12.5f);
    EXPECT_LT(side->position().x, ClassroomScene::kDeskX);
    EXPECT_FALSE(next()->activeSelf());
    drive.wait(1.6f);
    // Seated: the back view at the desk, the board filling in, still no way on.
    EXPECT_FALSE(side->activeSelf());
    EXPECT_TRUE(find("Characters/Back2")->activeSelf());
    EXPECT_FALSE(find("Characters/Back0")->activeSelf());
    EXPECT_TRUE(find("BlackBoard")->activeSelf());
    drive.expectPlayed("classroom_sit");
    // Watches from 3.1 s to 13.1 s in steps of a second, so a button that came up late would be
    // caught too.
    for (int i = 0; i < 10; ++i) {
        drive.wait(1.0f);
        EXPECT_FALSE(next()->activeSelf()) << "at " << 3 + i << " s";
    }
    EXPECT_NEAR(find("BlackBoard/Game1")->image->color.a, 1.0f, 1e-3);
    EXPECT_EQ(shownPage(), 1);
}

TEST_F(Classroom, ReturnShowsTheSeatedChildTheFillingBoardAndTheNextButtonAtOnce) {
    open(1, true);
    // Two ticks have now run since the load, counting the one in open(): that is all the time the
    // board's first image gets to begin its fade.
    app->tick();
    EXPECT_TRUE(next()->activeSelf());
    EXPECT_TRUE(find("Characters/Back1")->activeSelf());
    EXPECT_TRUE(find("BlackBoard")->activeSelf());
    EXPECT_GT(find("BlackBoard/Frame")->image->color.a, 0.0f) << "the first image fades in at once";
    EXPECT_EQ(find("Characters/Side1")->position().x, -12.5f) << "no walk-in";
    EXPECT_EQ(played("footsteps"), 0);
}

TEST_F(Classroom, TheArrowsPageThroughTheGamesAndStopAtEitherEnd) {
    open(0, true);
    drive.wait(1.0f);
    drive.press("BlackBoard/BackArrow");
    EXPECT_EQ(shownPage(), 1);
    drive.press("BlackBoard/NextArrow");
    EXPECT_EQ(shownPage(), 2);
    drive.expectPlayed("page_counting");
    // From page 2 four presses reach page 6; the last two must change nothing. The room counts its
    // pages from 0, hence the 5 below.
    for (int i = 0; i < 6; ++i) drive.press("BlackBoard/NextArrow");
    EXPECT_EQ(shownPage(), 6);
    EXPECT_EQ(room->currentButtoNumber, 5);
    drive.press("BlackBoard/BackArrow");
    EXPECT_EQ(shownPage(), 5);
}

struct PageCase : testing::NamedCase {
    int number;
    const char* scene;  // what the page opens; null: nothing
};

class ClassroomPages : public Classroom, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ClassroomPages, EachPageOpensItsGameAndMarksTheReturn) {
    const PageCase& c = GetParam();
    // Opened as a first visit, so the flag starts false and the true checked below has to come
    // from GoToMiniGame.
    open(0);
    // Called directly instead of through a picture, which lets the case with number 7 run although
    // the board has six pages. The flag must be set even then.
    room->GoToMiniGame(c.number);
    EXPECT_TRUE(ClassroomScene::isAnyMiniGamePlayed.value());
    if (c.scene) {
        EXPECT_STREQ(ClassroomScene::miniGameScene(c.number), c.scene);
    } else {
        EXPECT_EQ(ClassroomScene::miniGameScene(c.number), nullptr);
    }
    app->tick();
    if (c.scene && engine().scenes.exists(c.scene)) {
        EXPECT_EQ(scene(), c.scene);
    } else {
        // A game that is not in the build (or no game) leaves the child in the classroom.
        EXPECT_EQ(scene(), "6.0.ClassroomScene");
        drive.wait(0.5f);
        EXPECT_EQ(scene(), "6.0.ClassroomScene");
        if (c.scene) {
            EXPECT_EQ(played("not_yet"), 1);
        }
    }
}

// Page order and scene names part ways at the end: page 5 opens 6.6.MiniGame_9 and page 6 opens
// 6.5.MiniGame_8.
INSTANTIATE_TEST_SUITE_P(Board, ClassroomPages,
                         ::testing::Values(PageCase{{"Outlines"}, 1, "6.1.MiniGame_1"}, PageCase{{"Counting"}, 2, "6.2.MiniGame_2"},
                                           PageCase{{"Sums"}, 3, "6.3.MiniGame_3"}, PageCase{{"Colours"}, 4, "6.4.MiniGame_4"},
                                           PageCase{{"FruitCatching"}, 5, "6.6.MiniGame_9"},
                                           PageCase{{"ConnectTheDots"}, 6, "6.5.MiniGame_8"}, PageCase{{"NoGame"}, 7, nullptr}),
                         testing::CaseName{});

TEST_F(Classroom, ThePagePictureStartsItsGameAndTheNextButtonLeadsOnAndForgetsTheVisit) {
    open(0);
    drive.wait(3.5f);
    drive.press("BlackBoard/Game1");
    app->tick();
    EXPECT_EQ(scene(), "6.1.MiniGame_1");
    // The statics are left alone on the way back: the flag set by starting the game is what makes
    // the next button show at once.
    drive.load("6.0.ClassroomScene");
    app->tick();
    ASSERT_TRUE(next()->activeSelf());
    drive.press("Canvas/nextButton");
    EXPECT_FALSE(ClassroomScene::isAnyMiniGamePlayed.value());
    drive.wait(1.0f);
    drive.expectScene("LoadingScene");
    drive.expectStatic("LoadingScene.SceneNumber", 43);
}

TEST_F(Classroom, ANewDayWalksInAgain) {
    open(0, true);
    // The flag is what open() varies between a return and a first visit, so false here means the
    // walk-in plays next time.
    Statics::resetDay();
    EXPECT_FALSE(ClassroomScene::isAnyMiniGamePlayed.value());
}

}  // namespace
}  // namespace td
