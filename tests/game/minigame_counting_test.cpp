// The counting game on the game's own scene: the deal, the right box and the wrong ones, and the
// three plays the next button leads through.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "interaction/minigame/number_label.h"
#include "interaction/minigame/spoken.h"
#include "platform/scene/statics.h"
#include "scenes/school/mini_game_2.h"
#include "support/game.h"

namespace td {
namespace {

class Counting : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.2.MiniGame_2", "");
        app->tick();
        attach();
    }
    // Looks up the game script and its boxes in the scene that is loaded now. Kept apart from
    // SetUp because each load builds the scene anew, so a test must call it again before using
    // game or boxes.
    void attach() {
        game = script<MiniGame_2>("MiniGame_2");
        ASSERT_NE(game, nullptr);
        boxes = game->arrayOfBoxesToDrag;  // their names are their numbers now
        ASSERT_EQ(boxes.size(), 3u);
    }
    Object* box(int i) { return boxes[static_cast<size_t>(i)].get(); }
    // Reads the number from the label on the box, not from the object's name, so that a test can
    // check the one against the other.
    int numberOn(int i) { return box(i)->scriptInChildren<NumberLabel>()->number(); }
    int answer() { return std::stoi(game->FillingBox.get()->name); }
    // Finds the box whose label equals the answer, or returns -1 if the deal left the answer out.
    int rightBox() {
        for (int i = 0; i < 3; ++i)
            if (numberOn(i) == answer()) return i;
        return -1;
    }
    // Takes the next box round: if the right one is 2, (2 + 1) % 3 gives 0. The numbers all
    // differ, so the neighbour is always wrong.
    int wrongBox() { return (rightBox() + 1) % 3; }
    // The animals that popped up on the card this play.
    std::multiset<std::string> animals() {
        // A multiset keeps repeats, so its size is the number of animals and not the number of
        // kinds.
        std::multiset<std::string> kinds;
        Object* card = find("PopUp");
        for (int k = 0; k < card->childCount(); ++k)
            for (auto& a : card->child(k)->children()) kinds.insert(a->name);
        return kinds;
    }
    void playRight() {
        // The boxes are still being dealt at first, so the drag waits 1.1 s for them to be free.
        drive.wait(1.1f);
        drive.drag(box(rightBox())->position(), game->FillingBox.get()->position(), 0.4f);
    }
    MiniGame_2* game = nullptr;
    std::vector<ObjRef> boxes;
};

TEST_F(Counting, EveryPlayShowsThreeDifferentNumbersWithTheAnswerAmongThemAndThatManyAnimalsOfOneKind) {
    // The deal is random, so twelve plays are looked at. Each loads the scene directly and not
    // through the next button, which would lead off to the classroom after three.
    for (int play = 0; play < 12; ++play) {
        std::set<int> numbers{numberOn(0), numberOn(1), numberOn(2)};
        EXPECT_EQ(numbers.size(), 3u);
        EXPECT_TRUE(numbers.count(answer()));
        for (int n : numbers) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 9);
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(box(i)->name, std::to_string(numberOn(i))) << "a box is named by its number";
        auto kinds = animals();
        EXPECT_EQ(static_cast<int>(kinds.size()), answer());
        // If all are of the first kind, its count equals the whole size: four chicks give 4 and 4,
        // while three chicks and a duck would give 3 and 4.
        EXPECT_EQ(kinds.count(*kinds.begin()), kinds.size()) << "one kind of animal";
        // "How many chicks?" for the chicks.
        Object* first = find("PopUp/Place0")->child(0);
        ASSERT_TRUE(first && first->script<SpokenName>());
        // The expected sound is the clip's file name without folder and extension, so the test
        // follows whichever animal was dealt.
        drive.expectPlayed(std::filesystem::path(first->script<SpokenName>()->clip.path).stem().string());
        drive.load("6.2.MiniGame_2");
        app->tick();
        attach();
    }
}

TEST_F(Counting, AWrongBoxIsNeverTakenAndSpringsBackWithASoftSoundOnlyWhenLetGoOnTheAnswer) {
    drive.wait(1.1f);
    Object* wrong = box(wrongBox());
    const Vec3 home = wrong->position();
    drive.down(home);
    drive.expectPlayed(std::to_string(numberOn(wrongBox())));
    drive.move(game->FillingBox.get()->position());
    EXPECT_EQ(game->held(), wrong) << "held over the answer box, not taken";
    drive.up();
    EXPECT_EQ(wrong->position(), home);
    EXPECT_EQ(played("wrong"), 1);
    // Dropped 1.2 to the right and 1.0 up, away from the answer box. The count of wrong sounds
    // stays at the one from before.
    drive.drag(home, home + Vec3{1.2f, 1.0f, 0}, 0.2f);
    EXPECT_EQ(played("wrong"), 1) << "let go elsewhere: quietly home";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
}

TEST_F(Counting, TheRightBoxSitsOnTheAnswerTheAnimalsAreCountedAloudAndNothingElseMoves) {
    const int n = answer();
    const int right = rightBox();
    Object* box0 = box(right);
    drive.wait(1.1f);
    drive.down(box0->position());
    drive.move(game->FillingBox.get()->position());
    // Checked before the finger lifts: the right box is taken as soon as it reaches the answer,
    // and the hand is empty from then on.
    EXPECT_EQ(box0->position(), game->FillingBox.get()->position());
    EXPECT_FALSE(game->held());
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    drive.up();
    // Allows 0.8 s for each number and 0.8 s more for the end: an answer of 4 waits 4 s.
    drive.wait(0.8f * static_cast<float>(n) + 0.8f);
    // At least once, not exactly once, since touching a box also speaks its number and the answer
    // may therefore be heard twice.
    for (int k = 1; k <= n; ++k) EXPECT_GE(played(std::to_string(k)), 1) << k;
    EXPECT_TRUE(cheered());
    // The other boxes stay where they are.
    Object* other = box(wrongBox());
    const Vec3 home = other->position();
    drive.drag(home, home + Vec3{1, 1, 0}, 0.3f);
    EXPECT_EQ(other->position(), home);
    EXPECT_FALSE(game->held());
}

TEST_F(Counting, ThreePlaysThenTheClassroomAndADoubleTapSkipsNoPlay) {
    playRight();
    drive.press("Canvas/nextButton");
    drive.press("Canvas/nextButton");  // a second tap while the screen fades
    // Only the first tap may count. If the second did too, the classroom would come after two
    // plays instead of three.
    drive.expectStatic("MiniGame_2.count_press", 1);
    drive.wait(1.0f);
    drive.expectScene("6.2.MiniGame_2");
    attach();
    playRight();
    drive.press("Canvas/nextButton");
    drive.wait(1.0f);
    drive.expectScene("6.2.MiniGame_2");
    attach();
    playRight();
    drive.press("Canvas/nextButton");
    drive.wait(1.0f);
    drive.expectScene("6.0.ClassroomScene");
    // Later the same day: one play and back.
    drive.load("6.2.MiniGame_2");
    app->tick();
    attach();
    playRight();
    drive.press("Canvas/nextButton");
    drive.wait(1.0f);
    drive.expectScene("6.0.ClassroomScene");
    // A new day counts its three plays again.
    Statics::resetDay();
    drive.load("6.2.MiniGame_2");
    app->tick();
    attach();
    playRight();
    drive.press("Canvas/nextButton");
    drive.wait(1.0f);
    drive.expectScene("6.2.MiniGame_2");
}

}  // namespace
}  // namespace td
