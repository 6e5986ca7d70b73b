// Drawing lines from pictures to their partners.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/bedroom_scene.h"
#include "scenes/school/bag_mini_game.h"
#include "scenes/school/line_match_game.h"
#include "support/game.h"

namespace td {
namespace {

// Two school games are tested here, each with its own fixture: pictures joined to their partners
// by a drawn line, and a bag packed by carrying things to their places. Both are driven by finger
// down, move and up, with the positions looked up from the scene's objects by name. In the line
// game a match is made as soon as the finger reaches the partner, before it lifts, and the pair
// leaves the game's lists at once while its animation plays on. The bag game ignores touches at
// first, names what is touched, and finishes only after the last jump has landed.
class LineMatch : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("7.2.MiniGame_6", "");
        app->advance(0.2f);
        game = script<MiniGame_6>("MiniGame");
        ASSERT_NE(game, nullptr);
    }
    // Draws from one picture to another and lifts there.
    void stroke(const std::string& from, const std::string& to) {
        // Goes to the partner in a single move. A right partner is matched by that move, so the
        // lift only ends the touch.
        drive.down(find(from)->position());
        drive.move(find(to)->position());
        drive.up();
    }
    // Looked up afresh on each call, and it needs the scene to have a Line object with a line on
    // it.
    const Line& line() { return *find("Line")->line; }
    MiniGame_6* game = nullptr;
};

TEST_F(LineMatch, TheLineFollowsTheFingerAndAWrongPartnerDoesNothing) {
    Object* cow = find("cow");
    drive.down(cow->position());
    drive.move(0, 0);
    EXPECT_EQ(game->drag().selectedItem.get(), cow);
    EXPECT_NEAR(line().start.x, cow->position().x, 1e-4);
    EXPECT_NEAR(line().end.x, 0, 1e-4);
    EXPECT_FALSE(tween::isTweening(*cow, /*playingOnly=*/true)) << "the pulse waits while held";
    // over the honey (the bee's partner), then lifted there
    drive.move(find("honey")->position());
    drive.up();
    EXPECT_EQ(game->arrayOfSources.size(), 4u);
    EXPECT_FALSE(game->drag().selectedItem);
    EXPECT_FALSE(game->drag().stop);
    // A line not in use has both ends at zero, so letting go over a wrong partner leaves nothing
    // drawn.
    EXPECT_EQ(line().start.x, 0);
    EXPECT_EQ(line().end.x, 0);
    EXPECT_TRUE(tween::isTweening(*cow, true)) << "pulsing again";
}

TEST_F(LineMatch, AQuickStrokeEndingOnThePartnerMatchesAndThePairVanishes) {
    Object* dog = find("dog");
    Object* bone = find("bone");
    drive.down(dog->position());
    drive.move(bone->position());
    // The finger is still down here. All three lists drop from four entries to three together; if
    // one kept its entry, every later picture would be paired with the wrong partner or colour.
    EXPECT_EQ(game->arrayOfSources.size(), 3u);
    EXPECT_EQ(game->arrayOfDestination.size(), 3u);
    EXPECT_EQ(game->arrayOfColors.size(), 3u);
    EXPECT_TRUE(cheered());
    // Touches stay open after a match, so the next line can be drawn while this pair is still
    // vanishing.
    EXPECT_FALSE(game->drag().stop);
    EXPECT_EQ(line().end.x, 0);
    drive.up();
    drive.wait(1.7f);
    EXPECT_NEAR(dog->localScale.x, 0, 1e-3);
    EXPECT_NEAR(bone->localScale.x, 0, 1e-3);
    // the remaining lists still pair up: the cow's partner is still the milk
    EXPECT_EQ(game->arrayOfSources[0].get(), find("cow"));
    EXPECT_EQ(game->arrayOfDestination[0].get(), find("milk"));
}

TEST_F(LineMatch, TheButtonShowsAtTheLastMatchBeforeThePairHasGone) {
    // Before each stroke, the fourth included, the button must still be hidden. The bee and the
    // honey come last because the honey's size is checked right after the final match.
    const char* pairs[][2] = {{"cow", "milk"}, {"dog", "bone"}, {"rabbit", "carrot"}, {"bee", "honey"}};
    Object* next = find("Canvas/nextButton");
    for (auto& p : pairs) {
        EXPECT_FALSE(next->activeSelf());
        stroke(p[0], p[1]);
    }
    EXPECT_TRUE(next->activeSelf());
    EXPECT_GT(find("honey")->localScale.x, 0.5f) << "still growing before it vanishes";
}

}  // namespace
}  // namespace td

namespace td {
namespace {

// The setup starts the scene but runs no tick, which lets a test change statics before the scene's
// own start reads them.
class BagGame : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("school_bag mini game", "");
        game = script<bag_mini_game>("BagGame");
        ASSERT_NE(game, nullptr);
    }
    // Carries a thing from its shadow onto its place in the bag.
    void pack(const std::string& thing) {
        // The thing is picked up by its shadow object and let go at the partner of the same name:
        // pencilShadow goes to Partners/pencil.
        drive.down(find(thing + "Shadow")->position());
        drive.move(find("Partners/" + thing)->position());
        drive.up();
    }
    bag_mini_game* game = nullptr;
};

TEST_F(BagGame, IgnoresTouchesForTheFirstMomentsThenNamesWhatIsTouched) {
    app->tick();
    // The touch at 2 s is ignored and the one 0.3 s later is taken, so the quiet start has to end
    // between the two.
    drive.wait(2.0f);
    Object* pencil = find("pencilShadow");
    drive.down(pencil->position());
    EXPECT_FALSE(game->drag().selectedItem) << "still the quiet start";
    // Clears the record, so the name expected below can only come from the second touch.
    drive.forgetPlayed();
    drive.up();
    drive.wait(0.3f);
    drive.down(pencil->position());
    drive.expectPlayed("pencil");
    EXPECT_EQ(game->drag().selectedItem.get(), pencil);
    drive.up();
}

TEST_F(BagGame, ShowsTheChosenBagAndPackingEverythingMarksTheBagDone) {
    start("school_bag mini game", "");  // a fresh run: statics back to their first values
    // Set after the start, which resets the statics, and before the first tick, when the scene
    // chooses its bag pictures.
    BedroomScene::currentBagNumber = 3;
    app->tick();  // the bag is picked when the scene starts
    // The pointer from the setup belongs to the run that was just replaced.
    game = script<bag_mini_game>("BagGame");
    EXPECT_EQ(find("bag")->sprite->image, "art/schoolbag/bag3.svg");
    EXPECT_EQ(find("bag/front")->sprite->image, "art/schoolbag/bag3_front.svg");
    // Outlasts the quiet start; otherwise the first thing packed would not be picked up.
    drive.wait(2.5f);
    for (const char* t : {"pencil", "book", "crayons"}) pack(t);
    EXPECT_FALSE(BedroomScene::isBagPackDone);
    pack("lunch_box");
    EXPECT_FALSE(cheered()) << "each thing is named aloud instead";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf()) << "the button waits for the last jump";
    // Cleared before the jumps land, so the count below covers the closing line from this moment
    // on.
    drive.forgetPlayed();
    drive.wait(1.6f);
    EXPECT_TRUE(BedroomScene::isBagPackDone);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    EXPECT_EQ(played("end"), 1) << "the closing line plays once however many jumps land after the last match";
}

}  // namespace
}  // namespace td
