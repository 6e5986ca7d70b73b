// Each dish of the menu book, from the menu through every stage of its chain on the
// real scenes and back to the table, where it is served, eaten and wiped away.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "services/loading_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Treats every dish as data: a ChainCase lists scenes with the gestures to play in them, and a
// single parameterised test body works through the list. The body picks the dish's card in the
// kitchen, then for each stage waits for the scene, runs its script, checks that the next button
// is showing and presses it to move on. The scripts hold fixed positions and waits, so moving an
// object or slowing a step in a scene means changing the matching script. Stages of a dish share
// one running app and the static KitchenScene::isMenuSelected, so their order matters.
struct Stage {
    // Both members are bare pointers that own nothing, so the text must outlive the tests. String
    // literals and namespace-scope strings do; c_str() of a temporary would dangle.
    const char* scene;
    const char* play;  // what a child does there, as a script, up to the next button
};

// An aggregate with a base: the first inner braces fill NamedCase, then come the card and the
// stages, as in {{"Omelet"}, 1, {...}}. The stages must stand in playing order, because the last
// one is checked differently.
struct ChainCase : testing::NamedCase {
    int card;
    std::vector<Stage> stages;
};

const char* const kSandwich1 =
    "wait 1.2\ntap 0.3 -2.4\n"
    "drag -3.6 -1.1 0 -0.7 0.3\nwait 3.2\ndrag 0 -0.6 3.2 -1.6 0.3\nwait 1.2\n"
    "drag -2.4 -1.1 0 -0.7 0.3\nwait 3.2\ndrag 0 -0.6 3.2 -1.6 0.3\nwait 1.2";
const char* const kSandwich2 =
    "wait 0.5\ntap 0.3 -2.4\nwait 1.1\ndrag -3 -1 0 -0.7 0.3\nwait 7.2\n"
    "drag -3.5 -2.4 0 -0.7 0.3\nwait 2\ndrag 0 -0.65 2.9 -1.6 0.3\nwait 1.2";
// The same cut three times over; only the final wait is shorter, since no further piece has to
// arrive. The milkshake's first stage reuses this text, so an edit here changes both dishes.
const char* const kSandwich3 =
    "wait 1.2\n"
    "drag -2.74 -1.15 2.3 -1.2 0.3\nwait 1.2\ntap 2.3 -1.2\nwait 2.2\n"
    "drag -2.74 -1.15 2.3 -1.2 0.3\nwait 1.2\ntap 2.3 -1.2\nwait 2.2\n"
    "drag -2.74 -1.15 2.3 -1.2 0.3\nwait 1.2\ntap 2.3 -1.2\nwait 1.2";
// Six pieces go to the same spot, 2.3 -1.6, with 3.2 seconds between them and 1.2 after the last.
const char* const kSandwich4 =
    "wait 1.2\ndrag -2.74 -1.3 2.3 -1.6 0.3\nwait 3.2\ndrag -2.74 -1.35 2.3 -1.6 0.3\nwait 3.2\n"
    "drag -2.74 -1.35 2.3 -1.6 0.3\nwait 3.2\ndrag -2.74 -1.35 2.3 -1.6 0.3\nwait 3.2\n"
    "drag -2.74 -1.35 2.3 -1.6 0.3\nwait 3.2\ndrag -2.74 -1.3 2.3 -1.6 0.3\nwait 1.2";

// Where the finger has to stay pressed at its goal, down, move, wait and up are spelled out: here
// it holds at 0.3 -0.8 for 3.5 seconds before letting go.
const char* const kOmelet1 =
    "wait 1.2\ndrag -3.47 -2.42 0 -1.1 0.3\nwait 2\ndrag -2.87 -2.42 0 -1.1 0.3\nwait 3\n"
    "down 2.5 -1.0\nmove 0.3 -0.8\nwait 3.5\nup\nwait 3.2\n"
    "drag -3.08 -1.2 0 -1.2 0.3\nwait 7.3\ndrag 3.08 -1.2 0.5 -1.6 0.3\nwait 6.2";
const char* const kOmelet2 = "wait 1.2\ndrag 1.56 -1.2 -1.7 -1.2 0.3\nwait 6.5\ndrag 3.12 -1.2 -1.7 -1.2 0.3\nwait 6.2";
const char* const kOmelet3 =
    "wait 0.5\ntap 0.3 -2.4\nwait 1.2\ndrag -3.07 -1.0 0 -0.7 0.3\nwait 7.3\n"
    "drag -3.07 -1.0 0 -0.7 0.3\nwait 11\ndrag 0 -0.65 2.88 -1.6 0.3\nwait 1.3";
const char* const kOmelet4 = "wait 1.2\ndrag -2.84 -1.0 0 -1.2 0.3\nwait 6.5\ndrag 2.84 -1.2 0 -1.2 0.3\nwait 6.5";

// One round of a script, not a whole one. It ends in a newline, unlike the complete scripts, so
// that more lines can be appended directly.
const char* const kPeelOne =
    "tap -2.67 -1.2\nwait 1.1\ndown -2.6 -2.8\nmove -2.67 -1.3\nwait 1.8\nup\nwait 1.6\n"
    "drag -2.67 -1.2 2.67 -1.4 0.3\nwait 1.3\n";
// A std::string because the rounds are joined at run time. It lives at namespace scope, which
// keeps the c_str() pointer stored in the Fries case valid.
const std::string kFries1 = std::string("wait 1.2\n") + kPeelOne + "wait 1.2\n" + kPeelOne + "wait 1.2\n" + kPeelOne;
// The three drags follow each other without a pause; only then does the script wait, once for all
// of them.
const char* const kFries2 =
    "wait 1.2\ndrag -1.07 -1.25 2.08 -1.6 0.2\ndrag -2.81 -1.25 2.08 -1.6 0.2\ndrag -1.94 -2.25 2.08 -1.6 0.2\n"
    "wait 1.3\ntap 2.08 -1.75\nwait 2.4";
const char* const kFries3 =
    "wait 0.5\ntap 2.3 -2.5\nwait 1.2\ndrag -0.41 -1.0 2.15 -0.7 0.3\nwait 7.3\n"
    "drag -2.78 -1.25 2.15 -0.7 0.3\nwait 2.3\ntap 2.15 -0.85\nwait 1.3";
const char* const kFries4 = "wait 1.2\ndrag 3.2 -1.85 0 -1.3 0.3\nwait 0.8\ndrag -3.0 -1.2 0 -1.3 0.3\nwait 6.5";

const char* const kDonut1 =
    "wait 1.2\ndrag -2.9 -1.2 0 -1.1 0.3\nwait 7.2\ndrag 2.7 -1.2 0 -1.1 0.3\nwait 7.2\n"
    "drag -3.3 -2.42 0 -1.1 0.3\nwait 3\ndrag 2.7 -1.0 0 -1.1 0.3\nwait 7.2\n"
    "down 2.7 -1.0\nmove 0.3 -0.8\nwait 3.5\nup\nwait 2.5";
// Also played as the noodles' second stage, so both dishes depend on these positions and times.
const char* const kDonut2 = "wait 1.2\ndrag -2.33 -1.0 1.9 -1.6 0.3\nwait 7.3\ndown 1.96 -2.67\nmove 1.96 -1.5\nwait 3.5\nup\nwait 2.5";
const char* const kDonut3 = "wait 1.0\ntap -3.2 -1.4\nwait 2.3";
const char* const kDonut4 =
    "wait 0.5\ntap 0.3 -2.4\nwait 1.2\ndrag -2.7 -1.0 0 -0.7 0.3\nwait 7.3\n"
    "drag -2.8 -1.33 0 -0.7 0.3\nwait 3.5\ndrag 0 -0.6 2.8 -1.5 0.3\nwait 1.5";
const char* const kDonut5 = "wait 1.2\ndrag 2.8 -1.2 0 -1.5 0.3\nwait 6.5\ndrag -2.8 -1.0 0 -1.5 0.3\nwait 6.5";

// The fruit ride in and are cut where the sandwich's vegetables are.
const char* const kMilkshake1 = kSandwich3;
// Three things go to the same point, each given 7.2 seconds before the next, and two taps finish
// the stage.
const char* const kMilkshake2 =
    "wait 1.2\ndrag -2.64 -1.2 0.3 0.7 0.3\nwait 7.2\ndrag 2.7 -1.0 0.3 0.7 0.3\nwait 7.2\n"
    "drag -2.7 -1.4 0.3 0.7 0.3\nwait 7.2\ntap 1.5 -2.2\nwait 1.2\ntap 0.6 -2.35\nwait 3.2";
const char* const kMilkshake3 = "wait 1.2\ndrag -2.68 -1.1 0.1 -0.8 0.3\nwait 1.3";

// The dough is made and rolled where the donut's is.
const char* const kNoodles1 =
    "wait 1.2\ndrag -2.9 -1.2 0 -1.1 0.3\nwait 7.2\ndrag -3.3 -2.42 0 -1.1 0.3\nwait 3\n"
    "drag 2.7 -1.0 0 -1.0 0.3\nwait 7.2\ndown 2.7 -1.0\nmove 0.3 -0.8\nwait 3.5\nup\nwait 2.5";
const char* const kNoodles2 = kDonut2;
const char* const kNoodles3 = "wait 1.2\ndrag 2.1 -1.6 -1.6 -1.6 0.3\nwait 7";
const char* const kNoodles4 =
    "wait 0.5\ntap 2.3 -2.5\nwait 1.2\ndrag -0.49 -1.0 2.15 -0.7 0.3\nwait 7.3\n"
    "drag -2.78 -1.5 2.15 -0.7 0.3\nwait 2.3\ntap 2.15 -0.85\nwait 1.3";
const char* const kNoodles5 =
    "wait 1.2\ndrag -2.84 -1.0 0 -1.2 0.3\nwait 6.5\ndrag 2.84 -1.2 0 -1.2 0.3\nwait 7.5\n"
    "drag -2.7 -1.2 0 -1.2 0.3\nwait 6.5";

// Inside td, plain testing means td::testing, so the library's own names need the leading colons.
// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one FlowTest already has.
class DishChains : public testing::FlowTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    // Through the loading screen to `name`, as the next button leads there.
    void arriveAt(const std::string& name, ::testing::Message where) {
        // ticksUntilScene gives -1 on timeout and otherwise at least 1, so above 0 means reached.
        // The loading screen is awaited first because waiting straight for the target would not
        // show that it was passed through.
        ASSERT_GT(ticksUntilScene("LoadingScene", 120), 0) << where;
        ASSERT_GT(ticksUntilScene(name, 240), 0) << where << ": never reached " << name;
    }
};

TEST_P(DishChains, CookEveryStageAndServeTheDish) {
    const ChainCase& c = GetParam();
    start("4.0.KitchenScene", "");
    // The kitchen is loaded a second time so that it starts with the child already chosen. Number
    // 1 is what makes Front1 the one expected at the table later.
    run("set static CharacterSelectionScene.selectedCharacterNumber 1\nload 4.0.KitchenScene\nwait 6.2");
    // One number ties the case together: card 4 means Card4, StartButton4 and, at the end, Dish4.
    const std::string card = std::to_string(c.card);
    run("press Canvas/MenuItemObject/Card" + card + "\nwait 1.5\npress Canvas/StartButton" + card);

    for (const Stage& s : c.stages) {
        arriveAt(s.scene, ::testing::Message() << "before " << s.scene);
        run(s.play);
        ASSERT_TRUE(find("Canvas/nextButton")->activeSelf()) << s.scene << " was not finished";
        // The addresses are compared, so s must stay a reference; a copy would never equal the
        // last element. For the four sandwich stages the flag must read false, false, false, true,
        // each time before the next button is pressed.
        EXPECT_EQ(KitchenScene::isMenuSelected, &s == &c.stages.back()) << s.scene << ": the dish counts as cooked at the last stage only";
        run("press Canvas/nextButton");
    }
    arriveAt("4.0.KitchenScene", ::testing::Message() << "back to the kitchen");
    run("wait 0.05");
    // Looked up only now, since the kitchen has been loaded anew since the card was pressed.
    auto* kitchen = script<KitchenScene>("KitchenScene");
    ASSERT_NE(kitchen, nullptr);
    Object* dish = find("Dishes/Dish" + card);
    EXPECT_EQ(kitchen->currentItemToServe.get(), dish);
    EXPECT_TRUE(find("CharactersFront/Front1")->activeSelf());
    // Both points are read while the string is built, before its first wait runs.
    run("wait 0.5\ndrag " + at(dish->position()) + " " + at(colliderCentre(*kitchen->mouthPlace)) + " 0.3\nwait 2.2");
    Object* hanky = kitchen->handkercheif.get();
    // The food's position is taken after the eating, and the cloth is held on it for half a second
    // before it is released.
    run("down " + at(hanky->position()) + "\nmove " + at(kitchen->foodOnMouth->position()) + "\nwait 0.5\nup\nwait 1.2");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // Finishing the meal must clear the flag that the last cooking stage set.
    EXPECT_FALSE(KitchenScene::isMenuSelected);
    run("press Canvas/nextButton\nwait 1");
    // Checks the number handed to the loading screen instead of waiting for the next scene to
    // open.
    EXPECT_EQ(LoadingScene::SceneNumber, 34);
}

// Each case becomes its own test with a fresh fixture and app, so one dish can fail without
// stopping the others.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, DishChains,
    ::testing::Values(ChainCase{{"Sandwich"}, 0,
                                {{"4.1.1.SandwichMakingScene_1", kSandwich1}, {"4.1.2.SandwichMakingScene_2", kSandwich2},
                                 {"4.1.3.SandwichMakingScene_3", kSandwich3}, {"4.1.4.SandwichMakingScene_4", kSandwich4}}},
                      ChainCase{{"Omelet"}, 1,
                                {{"4.2.1.OmeletMakingScene_1", kOmelet1}, {"4.2.2.OmeletMakingScene_2", kOmelet2},
                                 {"4.2.3.OmeletMakingScene_3", kOmelet3}, {"4.2.4.OmeletMakingScene_4", kOmelet4}}},
                      ChainCase{{"Donut"}, 2,
                                {{"4.3.1.DonutMakingScene_1", kDonut1}, {"4.3.2.DonutMakingScene_2", kDonut2},
                                 {"4.3.3.DonutMakingScene_3", kDonut3}, {"4.3.4.DonutMakingScene_4", kDonut4},
                                 {"4.3.5.DonutMakingScene_5", kDonut5}}},
                      ChainCase{{"Milkshake"}, 3,
                                {{"4.4.1.MilkShakeMakingScene_1", kMilkshake1}, {"4.4.2.MilkShakeMakingScene_2", kMilkshake2},
                                 {"4.4.3.MilkShakeMakingScene_3", kMilkshake3}}},
                      ChainCase{{"Fries"}, 4,
                                {{"4.5.1.FriesMakingScene_1", kFries1.c_str()}, {"4.5.2.FriesMakingScene_2", kFries2},
                                 {"4.5.3.FriesMakingScene_3", kFries3}, {"4.5.4.FriesMakingScene_4", kFries4}}},
                      ChainCase{{"Noodles"}, 5,
                                {{"4.6.1.NoodleMakingScene_1", kNoodles1}, {"4.6.2.NoodleMakingScene_2", kNoodles2},
                                 {"4.6.3.NoodleMakingScene_3", kNoodles3}, {"4.6.4.NoodleMakingScene_4", kNoodles4},
                                 {"4.6.5.NoodleMakingScene_5", kNoodles5}}}),
    testing::CaseName{});

}  // namespace
}  // namespace td
