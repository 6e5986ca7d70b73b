// The sum machine on the game's own scene: what it builds, the answer boxes, the wrong and the
// right answer, and the clearing.
#include <gtest/gtest.h>

#include <set>

#include "interaction/minigame/number_label.h"
#include "scenes/school/mini_game_3.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the sum scene through the FlowTest harness and reads the board back from its scene
// objects: operands, sign, tray contents and the three boxes. The expected result is worked out
// from what is shown and compared with game->endAnswer, so no board is written down here. Touches
// go through drive, and a test waits kBuilt seconds before it counts on a finished board. The game
// pointer belongs to one loaded scene, so attach() has to run again after each reload.
class Sums : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.3.MiniGame_3", "");
        app->tick();
        attach();
    }
    void attach() {
        game = script<MiniGame_3>("MiniGame_3");
        ASSERT_NE(game, nullptr);
    }
    int label(const std::string& path) { return find(path)->script<NumberLabel>()->number(); }
    int operand(int i) { return label("flootingMachine/Operand" + std::to_string(i)); }
    std::string sign() { return find("flootingMachine/Sign")->script<NumberLabel>()->shown(); }
    Object* box(int i) { return game->arrayOfBoxesToDrag[static_cast<size_t>(i)].get(); }
    int onBox(int i) { return numberLabelOf(*box(i))->number(); }
    // Returns the first box whose match with the answer equals `right`. With answer 7 and boxes 6,
    // 7, 9, true gives 1 and false gives 0. A result of -1 must not reach box(), where the cast
    // would turn it into a huge index.
    int boxWith(bool right) {
        for (int i = 0; i < 3; ++i)
            if ((onBox(i) == game->endAnswer) == right) return i;
        return -1;
    }
    Vec3 slot() { return find("flootingMachine/destinationBox")->position(); }
    static constexpr float kBuilt = 4.5f;  // the longest board is up by then
    MiniGame_3* game = nullptr;
};

TEST_F(Sums, EveryBoardCountsItsObjectsAndOffersThreeDifferentNumbersNearTheAnswer) {
    for (int board = 0; board < 10; ++board) {
        drive.wait(kBuilt);
        const int a = operand(0), b = operand(1);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 9);
        // When a is 1, b can only be 0, and then Tray1 has to be empty.
        EXPECT_LT(b, a) << "the second is smaller, so a difference is never negative";
        EXPECT_GE(b, 0);
        EXPECT_EQ(game->endAnswer, sign() == "+" ? a + b : a - b);
        EXPECT_EQ(find("Trays/Tray0")->childCount(), a);
        EXPECT_EQ(find("Trays/Tray1")->childCount(), b);
        // A set drops duplicates, so three entries mean three different numbers. For answer 5 they
        // must include 5 and lie between 3 and 7.
        std::set<int> shown{onBox(0), onBox(1), onBox(2)};
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_TRUE(shown.count(game->endAnswer));
        for (int n : shown) EXPECT_LE(std::abs(n - game->endAnswer), 2);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(box(i)->localScale.x, MiniGame_3::kBoxScale, 1e-4);
        drive.expectPlayed(std::to_string(a));
        drive.expectPlayed(sign() == "+" ? "plus" : "minus");
        drive.load("6.3.MiniGame_3");
        app->tick();
        attach();
    }
}

TEST_F(Sums, TheBoxesWaitUntilTheBoardIsBuilt) {
    // The first box is already coming up, the board is not done.
    for (int t = 0; t < 200 && box(0)->localScale.x + box(1)->localScale.x + box(2)->localScale.x < 0.2f; ++t) app->tick();
    for (int i = 0; i < 3; ++i) {
        if (box(i)->localScale.x < 0.1f) continue;
        drive.down(box(i)->position());
        EXPECT_FALSE(game->held()) << "box " << i << " while the boxes pop up";
        drive.up();
    }
    drive.wait(kBuilt);
    drive.down(box(0)->position());
    EXPECT_EQ(game->held(), box(0));
    drive.up();
}

TEST_F(Sums, AWrongBoxSoundsOnlyWhenLetGoOnTheSlotAndTheRightOneClearsTheBoard) {
    drive.wait(kBuilt);
    Object* wrong = box(boxWith(false));
    const Vec3 home = wrong->position();
    // Over the slot and out again: quiet.
    drive.down(home);
    drive.move(slot());
    // Let go away from the slot, the box must be back exactly at its starting place.
    drive.move(home + Vec3{0, 1.2f, 0});
    drive.up();
    EXPECT_EQ(played("wrong"), 0);
    EXPECT_EQ(wrong->position(), home);
    drive.drag(home, slot(), 0.3f);
    EXPECT_EQ(played("wrong"), 1);
    EXPECT_EQ(wrong->position(), home);

    Object* right = box(boxWith(true));
    drive.down(right->position());
    drive.move(slot());
    // Checked before the finger lifts: the held box already sits on the slot.
    EXPECT_NEAR(Vec3::distance(right->position(), slot()), 0, 1e-5);
    drive.up();
    drive.expectPlayed(std::to_string(game->endAnswer));
    drive.wait(0.3f);
    // Nothing can be taken while the board clears.
    drive.down(wrong->position());
    EXPECT_FALSE(game->held());
    drive.up();
    // The button is still hidden 0.3 s after the release and must be up 3.5 s later.
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    drive.wait(3.5f);
    EXPECT_TRUE(cheered());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_TRUE(find("Canvas/refreshButton")->activeSelf());
    // Counts cannot be negative, so a sum of 0 means that both trays are empty.
    EXPECT_EQ(find("Trays/Tray0")->childCount() + find("Trays/Tray1")->childCount(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(box(i)->localScale.x, 0, 1e-4);
    drive.press("Canvas/refreshButton");
    drive.wait(1.0f);
    drive.expectScene("6.3.MiniGame_3");
}

}  // namespace
}  // namespace td
