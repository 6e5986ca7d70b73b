// The kitchen on the game's own scene: the walk-in and the menu book with its 5 s gate, the choice
// that counts only once its dish is cooked, serving at the mouth, wiping, and the way on.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "services/loading_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// The tests play the kitchen from the walk-in to the next button, steering it through two statics
// that outlive a scene load: the number of the chosen dish and whether that dish is cooked. With
// the cooked flag off, the child walks in and the menu book opens; with it on, the chosen dish
// stands ready to be dragged to the mouth. Eating leaves a smear that the handkerchief rubs away,
// and finishing the wipe clears the flag again. Since a scene reads these statics as it starts,
// they have to be set before it is loaded.
class Kitchen : public testing::FlowTest {
protected:
    // The kitchen as the morning leaves it (child 2), or with a cooked dish waiting to be served.
    void enter(int cookedDish = -1) {
        // Starting the game puts the statics back to their first values, so the child and the dish
        // are set after it, and the kitchen is then loaded a second time to start with them.
        start("4.0.KitchenScene", "");
        run("set static CharacterSelectionScene.selectedCharacterNumber 2");
        // Dish 0 is a real dish, so the test is for zero or more; the default of -1 leaves the
        // menu to choose.
        if (cookedDish >= 0) {
            KitchenScene::selectedMenuItemNumber = cookedDish;
            KitchenScene::isMenuSelected = true;
        }
        run("load 4.0.KitchenScene\nwait 0.05");
        // Looked up only after the load, because the script wanted is the one in the new scene.
        kitchen = script<KitchenScene>("KitchenScene");
        ASSERT_NE(kitchen, nullptr);
    }
    // Asks the scene on each call and gives null when no dish is waiting. A test that needs the
    // plate after it has been eaten keeps its own pointer.
    Object* dish() { return kitchen->currentItemToServe.get(); }
    Vec2 mouth() { return colliderCentre(*kitchen->mouthPlace); }
    // Carries the dish to the mouth and waits out the eating.
    void feed() {
        run("drag " + at(dish()->position()) + " " + at(mouth()) + " 0.3\nwait 1.2");
        ASSERT_TRUE(kitchen->dishEaten);
    }
    float smear() { return kitchen->foodOnMouth->sprite->color.a; }

    // Belongs to the kitchen loaded last; a test that loads the scene again must look it up again
    // before using it.
    KitchenScene* kitchen = nullptr;
};

TEST_F(Kitchen, TheChildWalksInAndTheBookTakesNoChoiceForItsFirstFiveSeconds) {
    enter();
    // The 2 is the child that enter() selected.
    Object* side = find("CharactersSide/Side2");
    EXPECT_TRUE(side->activeSelf());
    EXPECT_EQ(side->animator->state, "CHARACTER_SideWalking");
    EXPECT_FALSE(find("Canvas/MenuItemObject")->activeSelf());
    run("wait 1.05");
    EXPECT_FALSE(side->activeSelf());
    EXPECT_TRUE(find("CharactersFront/Front2")->activeSelf());
    EXPECT_FALSE(find("CharactersFront/Front0")->activeSelf());
    EXPECT_TRUE(find("Canvas/MenuItemObject")->activeSelf());
    EXPECT_EQ(find("Canvas/MenuItemObject/Book")->image->color.a, 0.0f) << "the book fades in after 2 s";

    // This press comes about 5.6 s after the load (0.05 + 1.05 + 4.5). The book opened roughly 1 s
    // in, so its 5 s gate lasts until about 6 s and the press is refused; 0.6 s later, at 6.2 s,
    // the same press counts.
    run("wait 4.5\npress Canvas/MenuItemObject/Card4");
    EXPECT_FALSE(kitchen->effectCompleted);
    // Zero is also the first dish's number, so this shows only that card 4 was not taken; the
    // hidden start button and the unfinished effect show the rest.
    EXPECT_EQ(KitchenScene::selectedMenuItemNumber, 0);
    EXPECT_FALSE(find("Canvas/StartButton4")->activeSelf());
    EXPECT_EQ(find("Canvas/MenuItemObject/Book")->image->color.a, 1.0f);

    run("wait 0.6\npress Canvas/MenuItemObject/Card4\nexpect played dish_chosen");
    EXPECT_EQ(KitchenScene::selectedMenuItemNumber, 4);
    EXPECT_FALSE(KitchenScene::isMenuSelected) << "chosen, not cooked";
    EXPECT_TRUE(find("Canvas/StartButton4")->activeSelf());
    EXPECT_FALSE(find("Canvas/MenuItemObject/Card0")->button->interactable);
    run("press Canvas/MenuItemObject/Card0\nwait 4");
    EXPECT_EQ(KitchenScene::selectedMenuItemNumber, 4) << "one choice only";
    EXPECT_EQ(find("Canvas/MenuItemObject/Card0")->image->color.a, 0.0f) << "the book has faded out";
    EXPECT_EQ(kitchen->drag().selectedItem.get(), nullptr);
}

// A child who left the chain before its last stage comes back to the menu, not to a dish that was
// never cooked; a new day forgets the choice.
TEST_F(Kitchen, OnlyACookedDishIsServedAndANewDayForgetsIt) {
    enter();
    run("wait 6.2\npress Canvas/MenuItemObject/Card1\nload 4.0.KitchenScene\nwait 0.05");
    kitchen = script<KitchenScene>("KitchenScene");
    EXPECT_TRUE(find("CharactersSide/Side2")->activeSelf()) << "walks in again";
    EXPECT_FALSE(find("Dishes/Dish1")->activeSelf());

    // Only the cooked flag is set here. The dish number is still 1 from the card pressed before
    // the first reload, which is why Dish1 is the one expected.
    run("set static KitchenScene.isMenuSelected true\nload 4.0.KitchenScene\nwait 0.05");
    kitchen = script<KitchenScene>("KitchenScene");
    EXPECT_FALSE(find("CharactersSide/Side2")->activeSelf()) << "no walk-in on the way back";
    EXPECT_FALSE(find("Canvas/MenuItemObject")->activeSelf());
    EXPECT_TRUE(find("Dishes/Dish1")->activeSelf());
    EXPECT_EQ(dish(), find("Dishes/Dish1"));

    Statics::resetDay();
    EXPECT_FALSE(KitchenScene::isMenuSelected);
    EXPECT_EQ(KitchenScene::selectedMenuItemNumber, 0);
}

TEST_F(Kitchen, TheDishGoesToTheMouthOnlyAndThenTheHandkerchiefWipesInSteps) {
    enter(0);
    // Kept for the whole test, since the plate is checked again after it has been eaten and
    // hidden.
    Object* plate = dish();
    ASSERT_NE(plate, nullptr);
    const Vec3 home = plate->position();
    run("drag " + at(home) + " 4 1 0.3");
    EXPECT_EQ(plate->position(), home) << "an off-target drop snaps back at once";
    EXPECT_FALSE(kitchen->drag().stop);
    // Half a second after the drop the child is still eating; the 0.6 s that follows takes it past
    // the end, when the plate goes and the smear is at full strength.
    run("drag " + at(home) + " " + at(mouth()) + " 0.3\nwait 0.5");
    EXPECT_TRUE(kitchen->drag().stop) << "no touch while eating";
    EXPECT_EQ(kitchen->currentCharacterFront->animator->state, "Kitchen_Eating");
    run("wait 0.6");
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_FLOAT_EQ(smear(), 1.0f);

    Object* hanky = kitchen->handkercheif.get();
    // Aims at the x where the handkerchief will come to rest, at its present height, while it is
    // still on its way there.
    run("tap " + at(Vec2{-3.61f, hanky->position().y}));
    EXPECT_FALSE(kitchen->drag().selectedItem) << "not taken while it slides in";
    run("wait 1");
    EXPECT_NEAR(hanky->position().x, -3.61f, 1e-3);

    // Ten ticks of rubbing, a lift, ten more: the smear fades 0.05 a tick and keeps its fade.
    run("down " + at(hanky->position()) + "\nmove " + at(kitchen->foodOnMouth->position()) + "\nwait 0.15\nup");
    const float partly = smear();
    // The tolerance is one tick's fade plus a hair: nine ticks leave 0.55, ten 0.50 and eleven
    // 0.45, and all three pass.
    EXPECT_NEAR(partly, 1.0f - 10 * 0.05f, 0.051f);
    EXPECT_NEAR(hanky->position().x, -3.61f, 1e-3) << "home again";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    // Twice the time of the first rub, starting from the fade it left. The check accepts values
    // below zero because the last step of 0.05 may overshoot.
    run("down " + at(hanky->position()) + "\nmove " + at(kitchen->foodOnMouth->position()) + "\nwait 0.3\nup");
    EXPECT_LE(smear(), 0.0f);
    run("wait 1.1\nexpect played mouth_clean");
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // With the flag cleared, the next visit begins with the walk-in and the menu instead of
    // serving this dish again.
    EXPECT_FALSE(KitchenScene::isMenuSelected);

    run("drag " + at(hanky->position()) + " 0 0 0.3");
    EXPECT_FALSE(kitchen->drag().selectedItem) << "after the wipe only the next button answers";
    run("press Canvas/nextButton\nwait 1");
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, 34);
}

// The index picks both the card and its start button. The first scene is the number handed to the
// loading screen, and the first stage is the name of the scene that number must lead to.
struct DishCase : testing::NamedCase {
    int index;
    int firstScene;
    const char* firstStage;
};

class KitchenStartButtons : public Kitchen, public ::testing::WithParamInterface<DishCase> {};

// The start button of every dish goes through the loading screen to its first stage.
TEST_P(KitchenStartButtons, LeadToTheDishsFirstStage) {
    const DishCase& c = GetParam();
    enter();
    // Waits out the book's gate before choosing, then gives the start button 1.5 s before pressing
    // it.
    run("wait 6.2\npress Canvas/MenuItemObject/Card" + std::to_string(c.index) + "\nwait 1.5\npress Canvas/StartButton" +
        std::to_string(c.index) + "\nwait 1");
    // Checked while the loading screen is still up; the 3 s that follow let it move on to the
    // stage.
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, c.firstScene);
    run("wait 3");
    EXPECT_EQ(scene(), c.firstStage);
}

// Each row ties a card to its number and its scene: card 5 must hand over 29 and end in the first
// noodle stage. The index must match the numbering of the cards and buttons in the scene.
INSTANTIATE_TEST_SUITE_P(Menu, KitchenStartButtons,
                         ::testing::Values(DishCase{{"Sandwich"}, 0, 9, "4.1.1.SandwichMakingScene_1"},
                                           DishCase{{"Omelet"}, 1, 13, "4.2.1.OmeletMakingScene_1"},
                                           DishCase{{"Donut"}, 2, 17, "4.3.1.DonutMakingScene_1"},
                                           DishCase{{"Milkshake"}, 3, 22, "4.4.1.MilkShakeMakingScene_1"},
                                           DishCase{{"Fries"}, 4, 25, "4.5.1.FriesMakingScene_1"},
                                           DishCase{{"Noodles"}, 5, 29, "4.6.1.NoodleMakingScene_1"}),
                         testing::CaseName{});

}  // namespace
}  // namespace td
