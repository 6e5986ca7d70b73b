// Drawing lines from pictures to their partners.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/bedroom_scene.h"
#include "scenes/school/bag_mini_game.h"
#include "scenes/school/line_match_game.h"

namespace td {
namespace {

class LineMatch : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("7.2.MiniGame_6", "");
        app->advance(0.2f);
        game = engine().scenes.current()->find("MiniGame")->script<MiniGame_6>();
        ASSERT_NE(game, nullptr);
    }
    Object* find(const char* path) { return engine().scenes.current()->find(path); }
    static std::string at(const Object* o) {
        return std::to_string(o->position().x) + " " + std::to_string(o->position().y);
    }
    const Line& line() { return *find("Line")->line; }
    MiniGame_6* game = nullptr;
};

TEST_F(LineMatch, TheLineFollowsTheFingerAndAWrongPartnerDoesNothing) {
    Object* cow = find("cow");
    run("down " + at(cow) + "\nmove 0 0");
    EXPECT_EQ(game->selectedItem.get(), cow);
    EXPECT_NEAR(line().start.x, cow->position().x, 1e-4);
    EXPECT_NEAR(line().end.x, 0, 1e-4);
    EXPECT_FALSE(tween::isTweening(*cow, /*playingOnly=*/true)) << "the pulse waits while held";
    // over the honey (the bee's partner), then lifted there
    run("move " + at(find("honey")) + "\nup");
    EXPECT_EQ(game->arrayOfSources.size(), 4u);
    EXPECT_FALSE(game->selectedItem);
    EXPECT_FALSE(game->stop);
    EXPECT_EQ(line().start.x, 0);
    EXPECT_EQ(line().end.x, 0);
    EXPECT_TRUE(tween::isTweening(*cow, true)) << "pulsing again";
}

TEST_F(LineMatch, AQuickStrokeEndingOnThePartnerMatchesAndThePairVanishes) {
    Object* dog = find("dog");
    Object* bone = find("bone");
    run("down " + at(dog) + "\nmove " + at(bone));
    EXPECT_EQ(game->arrayOfSources.size(), 3u);
    EXPECT_EQ(game->arrayOfDestination.size(), 3u);
    EXPECT_EQ(game->arrayOfColors.size(), 3u);
    EXPECT_FALSE(game->stop);
    EXPECT_EQ(line().end.x, 0);
    run("up\nwait 1.7");
    EXPECT_NEAR(dog->localScale.x, 0, 1e-3);
    EXPECT_NEAR(bone->localScale.x, 0, 1e-3);
    // the remaining lists still pair up: the cow's partner is still the milk
    EXPECT_EQ(game->arrayOfSources[0].get(), find("cow"));
    EXPECT_EQ(game->arrayOfDestination[0].get(), find("milk"));
}

TEST_F(LineMatch, TheButtonShowsAtTheLastMatchBeforeThePairHasGone) {
    const char* pairs[][2] = {{"cow", "milk"}, {"dog", "bone"}, {"rabbit", "carrot"}, {"bee", "honey"}};
    Object* next = find("Canvas/nextButton");
    for (auto& p : pairs) {
        EXPECT_FALSE(next->activeSelf());
        run("down " + at(find(p[0])) + "\nmove " + at(find(p[1])) + "\nup");
    }
    EXPECT_TRUE(next->activeSelf());
    EXPECT_GT(find("honey")->localScale.x, 0.5f) << "still growing before it vanishes";
}

}  // namespace
}  // namespace td

namespace td {
namespace {

class BagGame : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("school_bag mini game", "");
        game = engine().scenes.current()->find("BagGame")->script<bag_mini_game>();
        ASSERT_NE(game, nullptr);
    }
    Object* find(const std::string& path) { return engine().scenes.current()->find(path); }
    static std::string at(const Object* o) {
        return std::to_string(o->position().x) + " " + std::to_string(o->position().y);
    }
    void pack(const std::string& thing) {
        run("down " + at(find(thing + "Shadow")) + "\nmove " + at(find("Partners/" + thing)) + "\nup");
    }
    bag_mini_game* game = nullptr;
};

TEST_F(BagGame, IgnoresTouchesForTheFirstMomentsThenNamesWhatIsTouched) {
    app->tick();
    run("wait 2.0");
    run("down " + at(find("pencilShadow")));
    EXPECT_FALSE(game->selectedItem) << "still the quiet start";
    run("up\nwait 0.3\ndown " + at(find("pencilShadow")) + "\nexpect played pencil");
    EXPECT_EQ(game->selectedItem.get(), find("pencilShadow"));
    run("up");
}

TEST_F(BagGame, ShowsTheChosenBagAndPackingEverythingMarksTheBagDone) {
    start("school_bag mini game", "");  // a fresh run: statics back to their first values
    BedroomScene::currentBagNumber = 3;
    app->tick();  // the bag is picked when the scene starts
    game = engine().scenes.current()->find("BagGame")->script<bag_mini_game>();
    EXPECT_EQ(find("bag")->sprite->image, "art/schoolbag/bag3.svg");
    EXPECT_EQ(find("bag/front")->sprite->image, "art/schoolbag/bag3_front.svg");
    run("wait 2.5");
    for (const char* t : {"pencil", "book", "crayons"}) pack(t);
    EXPECT_FALSE(BedroomScene::isBagPackDone);
    pack("lunch_box");
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf()) << "the button waits for the last jump";
    run("wait 1.6");
    EXPECT_TRUE(BedroomScene::isBagPackDone);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    int ends = 0;
    for (auto& p : engine().audio.played()) ends += p.clip == "end";
    EXPECT_EQ(ends, 1) << "the closing line plays once however many jumps land after the last match";
}

}  // namespace
}  // namespace td
