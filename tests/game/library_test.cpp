// The library hub on the game's own scene: the book on a first visit and on a return, the pages
// of the open book and the games they start.
#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "scenes/school/library_scene.h"
#include "services/loading_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// The tests open the library's book, page through it and start its games, on a first visit and on
// a return. One static, which outlives scene loads, decides between the two: unset, the book waits
// for a tap; set, it opens by itself and the next button is there at once. Starting a game sets
// the static and the next button clears it. Most checks read the opening book through its scale,
// the blur behind it and the page that is active.
class Library : public testing::FlowTest {
protected:
    // The static is written between the start, which resets it, and the second load, whose scene
    // reads it. The tick at the end lets that scene run its first frame before a test looks at it.
    void enter(bool returning) {
        start("7.0.LibraryScene", "");
        LibraryScene::isLibraryScenePlayed = returning;
        run("load 7.0.LibraryScene");
        hub = script<LibraryScene>("Library");
        ASSERT_NE(hub, nullptr);
        app->tick();
    }
    Object* book() { return find("Book"); }
    float boxScale() { return find("BookCanvas/popUpBox")->localScale.x; }
    float blurAlpha() { return find("BookCanvas/ImageBlur")->image->color.a; }
    // The page of the open book on show, or -1.
    int shownPage() {
        // Gives 99 when more than one page is active, which matches no expected page. With pages 0
        // and 1 both on, shown goes from -1 to 0 and then to 99.
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (find("BookCanvas/popUpBox/Page" + std::to_string(i))->activeSelf()) shown = shown < 0 ? i : 99;
        return shown;
    }
    LibraryScene* hub = nullptr;
};

TEST_F(Library, FirstVisitTheBookBreathesAndOnlyATapOnItOpensTheBook) {
    enter(false);
    // The second argument counts only tweens that are playing, so a paused pulse would not pass.
    EXPECT_TRUE(tween::isTweening(*book(), true)) << "the book pulses to invite a tap";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    drive.wait(0.3f);
    EXPECT_EQ(played("welcome"), 0) << "the screen is still uncovering";
    drive.wait(1.2f);
    EXPECT_EQ(played("welcome"), 1) << "the greeting, once the screen has uncovered";

    drive.tap(-4.1f, -1.3f);  // the child
    drive.tap(5.0f, 2.0f);    // a shelf
    // Longer than the 1.5 s the book takes to open, so an opening begun by either tap would show
    // by now.
    drive.wait(2.0f);
    EXPECT_EQ(boxScale(), 0);
    EXPECT_EQ(blurAlpha(), 0);
    EXPECT_FALSE(hub->drag().stop);

    drive.tap(book()->position());
    EXPECT_TRUE(hub->drag().stop);
    // Two moments of one opening: at 1 s the blur is complete while the box is still growing, and
    // at 1.55 s the box has reached its full scale too.
    drive.wait(1.0f);
    EXPECT_NEAR(blurAlpha(), 1, 0.02f) << "the room has blurred away after 1 s";
    EXPECT_LT(boxScale(), 0.75f) << "the book is still opening";
    drive.wait(0.55f);
    EXPECT_NEAR(boxScale(), LibraryScene::kBoxScale, 1e-3) << "fully open 1.5 s after the tap";
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(played("page_colouring"), 1) << "the page's game is named once the book is open";

    // The open book covers the room; the book behind it takes no touch any more.
    EXPECT_TRUE(hub->drag().stop);
    // Time for a late button or a second greeting to turn up, neither of which may happen.
    drive.wait(1.5f);
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf()) << "the next button waits for a game";
    EXPECT_EQ(played("welcome"), 1);
}

TEST_F(Library, BackFromAGameTheBookIsOpenAtOnceAndTheDayGoesOn) {
    enter(true);
    EXPECT_TRUE(hub->drag().stop);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf()) << "from the first frame";
    // Without the second argument a paused pulse would count as well, so this asks that the book
    // has no tween at all.
    EXPECT_FALSE(tween::isTweening(*book())) << "no pulse on a return";
    drive.wait(1.6f);
    EXPECT_NEAR(boxScale(), LibraryScene::kBoxScale, 1e-3);
    EXPECT_EQ(played("welcome"), 0);
    EXPECT_FALSE(tween::isTweening(*book())) << "still no pulse once the book is open";

    // The next button ends the library's visit: a later visit waits for the book again.
    drive.press("Canvas/nextButton");
    EXPECT_FALSE(LibraryScene::isLibraryScenePlayed);
    EXPECT_GT(ticksUntilScene("LoadingScene", 120), 0);
    drive.expectStatic("LoadingScene.SceneNumber", 47);
}

TEST_F(Library, TheArrowsPageThroughTheGamesAndStopAtEitherEnd) {
    enter(false);
    drive.wait(0.5f);
    drive.tap(book()->position());
    // The opening takes 1.5 s, and the arrows are pressed only after it.
    drive.wait(1.6f);
    const char* left = "BookCanvas/popUpBox/ArrowLeft";
    const char* right = "BookCanvas/popUpBox/ArrowRight";
    // The steps run on from one another, and each row gives the page expected after its press. The
    // first left stays at 0, the third right stays at 2, and the last left stays at 0 again.
    const struct { const char* arrow; int page; } steps[] = {{left, 0}, {right, 1}, {right, 2}, {right, 2}, {left, 1}, {left, 0}, {left, 0}};
    for (auto& s : steps) {
        drive.press(s.arrow);
        EXPECT_EQ(shownPage(), s.page) << "after " << s.arrow;
        // The script's own page number must move together with the page on show.
        EXPECT_EQ(hub->currentButtoNumber, s.page);
    }
    EXPECT_GE(played("page_cards"), 1);
}

// The page number serves twice: as the count of presses on the right arrow and as the ending of
// the page's object name.
struct GameCase : testing::NamedCase {
    int page;
    const char* scene;
};

class LibraryGames : public Library, public ::testing::WithParamInterface<GameCase> {};

// Each page opens its game directly and marks the visit, so the game's way back is a return.
TEST_P(LibraryGames, EachPageStartsItsGameAndMarksTheVisit) {
    const GameCase& c = GetParam();
    enter(false);
    drive.tap(book()->position());
    drive.wait(1.6f);
    // The book opens at page 0, so page 2 takes two presses and page 0 takes none.
    for (int i = 0; i < c.page; ++i) drive.press("BookCanvas/popUpBox/ArrowRight");
    drive.press("BookCanvas/popUpBox/Page" + std::to_string(c.page));
    EXPECT_TRUE(LibraryScene::isLibraryScenePlayed);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(loads("LoadingScene"), 0) << "straight in, no loading screen";
}

INSTANTIATE_TEST_SUITE_P(Library, LibraryGames,
                         ::testing::Values(GameCase{{"Colouring"}, 0, "7.1.MiniGame_5"}, GameCase{{"LineMatching"}, 1, "7.2.MiniGame_6"},
                                           GameCase{{"PictureCards"}, 2, "7.3.MiniGame_7"}),
                         testing::CaseName());

// The book's pages only go up to 2, so the number 7 is passed to the script directly. The visit is
// marked whether or not a game answers to the number.
TEST_F(Library, AGameNumberTheBookDoesNotHaveStaysHereButMarksTheVisit) {
    enter(false);
    hub->GoToMiniGame(7);
    app->tick();
    EXPECT_EQ(scene(), "7.0.LibraryScene");
    EXPECT_TRUE(LibraryScene::isLibraryScenePlayed);
}

}  // namespace
}  // namespace td
