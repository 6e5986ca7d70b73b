// Connect the dots on the game's own scene: the order of the dots, the closing dot, quick swipes,
// and the burst when the first picture is done.
#include <gtest/gtest.h>

#include "platform/anim/particles.h"
#include "scenes/school/mini_game_8.h"
#include "support/game.h"

namespace td {
namespace {

class ConnectDots : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.5.MiniGame_8", "");
        app->tick();
        game = script<MiniGame_8>("Dots");
        ASSERT_NE(game, nullptr);
    }
    Object* dot(int section, int i) { return find("Section" + std::to_string(section) + "/Dots/Dot" + std::to_string(i)); }
    bool reached(Object* d) { return d->sprite->color == Color(0, 1, 0, 1); }
    // Taps each dot of the list in turn: each tap reaches one dot.
    void tapDots(int section, std::initializer_list<int> order) {
        std::vector<Vec3> at;
        for (int i : order) at.push_back(dot(section, i)->position());
        for (const Vec3& p : at) drive.tap(p);
    }
    MiniGame_8* game = nullptr;
};

TEST_F(ConnectDots, APictureOfNDotsNeedsNPlusOneHitsAndOnlyTheNextDotCounts) {
    tapDots(1, {2, 3});  // not the start
    EXPECT_FALSE(reached(dot(1, 2)));
    EXPECT_FALSE(game->firstPoint);
    tapDots(1, {0, 1, 3});  // the start, the next one, then one out of turn
    EXPECT_EQ(game->firstPoint.get(), dot(1, 0));
    EXPECT_TRUE(reached(dot(1, 1)));
    EXPECT_FALSE(reached(dot(1, 3)));
    ASSERT_EQ(game->arrayOfItem1Points.size(), 4u);
    EXPECT_EQ(game->arrayOfItem1Points.back().get(), dot(1, 0)) << "the start waits at the back to close the outline";

    tapDots(1, {2, 3, 4});
    EXPECT_FALSE(game->firstItem) << "five dots, five hits: the outline is still open";
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(find("Section1/Lines/Stretch0_" + std::to_string(j))->sprite->color.a, 0) << "the closing stretch waits";
    tapDots(1, {0});
    EXPECT_TRUE(game->firstItem);
    EXPECT_TRUE(game->arrayOfItem1Points.empty());
    EXPECT_TRUE(cheered());
    EXPECT_TRUE(find("Section2")->activeSelf());
    EXPECT_FALSE(find("Section1/Dots")->activeSelf());
    EXPECT_FALSE(find("Section1/Lines")->activeSelf());
    drive.wait(1.05f);
    EXPECT_NEAR(find("Section1/Drawing")->localScale.x, 1, 1e-3);
    EXPECT_TRUE(find("Section1/Drawing")->activeInHierarchy()) << "the drawing stays";
}

TEST_F(ConnectDots, AFingerThatStartsOffTheDotsReachesNothingUntilItCrossesTheNextOne) {
    drive.down(-5.8f, -2.8f);
    drive.wait(0.5f);  // held still, off every dot
    EXPECT_FALSE(game->selectedItem);
    EXPECT_FALSE(game->stop);
    EXPECT_FALSE(game->firstPoint);
    drive.move(dot(1, 3)->position());  // the roof's tip: not next
    drive.wait(0.2f);
    EXPECT_FALSE(reached(dot(1, 3)));
    drive.up();
    // Lifting and touching again goes on where the picture was left.
    tapDots(1, {0, 1});
    drive.down(dot(1, 2)->position());
    drive.wait(0.3f);  // held still on the next dot: reached
    drive.up();
    EXPECT_TRUE(reached(dot(1, 2)));
    EXPECT_EQ(game->arrayOfItem1Points.front().get(), dot(1, 3));
}

TEST_F(ConnectDots, AQuickSwipeReachesEveryDotItCrossesInOrder) {
    // One tick from left of the start to past the second dot: both lie on the way.
    const Vec3 a = dot(1, 0)->position(), b = dot(1, 1)->position();
    drive.down(a.x - 0.9f, a.y);
    drive.move(b.x + 0.9f, b.y);
    EXPECT_EQ(game->firstPoint.get(), dot(1, 0));
    EXPECT_TRUE(reached(dot(1, 1)));
    // Straight up the right wall and across the roof to the left wall in one more tick.
    const Vec3 c = dot(1, 2)->position(), d = dot(1, 3)->position(), e = dot(1, 4)->position();
    drive.move(c);
    drive.move(d);
    drive.move(e.x - 0.2f, e.y);
    EXPECT_TRUE(reached(dot(1, 4)));
    drive.move(a);
    drive.up();
    EXPECT_TRUE(game->firstItem) << "closed in a few sweeping ticks";
}

// The drawing grows for a second before the burst; the dot the touch began on is kept for it, as
// the touch itself is long forgotten by then.
TEST_F(ConnectDots, TheFirstPictureEndsWithABurstWhenItsDrawingHasGrown) {
    tapDots(1, {0, 1, 2, 3, 4});
    drive.down(dot(1, 0)->position());  // the closing touch begins on the dot
    const Vec3 at = dot(1, 0)->position();
    drive.up();
    EXPECT_FALSE(game->selectedItem);
    EXPECT_EQ(played("hitPSEffect"), 0);
    drive.wait(1.05f);
    EXPECT_EQ(played("hitPSEffect"), 1);
    Object* ps = find("hitPS");
    EXPECT_TRUE(particles::isPlaying(*ps));
    EXPECT_NEAR(ps->position().x, at.x, 1e-3);
    EXPECT_NEAR(ps->position().y, at.y, 1e-3);
}

TEST_F(ConnectDots, TheStarClosedShowsTheNextButtonWithoutACheer) {
    tapDots(1, {0, 1, 2, 3, 4, 0});
    drive.wait(1.2f);
    drive.forgetPlayed();
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    tapDots(2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    tapDots(2, {0});
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_FALSE(cheered());
    EXPECT_EQ(played("hitPSEffect"), 1);
    EXPECT_FALSE(find("Section2/Dots")->activeSelf());
    drive.wait(1.05f);
    EXPECT_NEAR(find("Section2/Drawing")->localScale.x, 1, 1e-3);
}

}  // namespace
}  // namespace td
