// The bedroom on the game's own assets: the first visit's walk out, the bag choice and packing,
// the walk to the wardrobe, and the bedroom's own dressing stage with the morning's resets.
#include <gtest/gtest.h>

#include "characters/character_manager.h"
#include "platform/scene/scene.h"
#include "scenes/morning/bedroom_scene.h"
#include "services/loading_scene.h"
#include "services/screen_fader.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Plays the bedroom from different points of the morning, which a test picks by setting static
// fields before the scene is loaded. Progress lives in those statics and outlasts any one scene,
// so they decide whether the child leaves for the washroom, chooses a bag, walks to the wardrobe
// or gets dressed. The tests then tap and drag at positions read from the live objects, wait for
// the movements to end and check the scene's own fields. Once dressing is done, the statics have
// to be back at their starting values.
class BedroomTest : public testing::FlowTest {
protected:
    // Enters the bedroom with the given statics set first ("Class.field value" lines).
    void enter(const std::string& statics = "") {
        // The game has to be running before "set static" lines can be run, so the scene is entered
        // once here and loaded again below, this time starting from the new values.
        start("3.0.BadroomScene", "");
        std::string lines;
        std::string rest = statics;
        // Cuts the text at its line breaks and turns each piece into a command: "A 1\nB 2" gives
        // "set static A 1" and "set static B 2". The position is declared in the loop's head
        // because the step expression needs it after the body has set it. With no break left the
        // rest becomes empty and the loop ends; empty text skips it altogether.
        for (size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 1)) {
            at = rest.find('\n');
            lines += "set static " + rest.substr(0, at) + "\n";
        }
        run(lines + "load 3.0.BadroomScene\nwait 0.05");
        // Fetched only after the second load, since that load replaces the scene started first.
        bed = BedroomScene::instance();
        ASSERT_NE(bed, nullptr);
    }
    // The finished bath is what makes this a later visit. Further statics follow on lines of their
    // own.
    void secondVisit(const std::string& more = "") {
        enter("WashroomScene.isBathSceneCompleted true" + (more.empty() ? "" : "\n" + more));
    }
    // Taps the bag area and waits for the walk, the dip and the zoom.
    void chooseBag() {
        run("tap " + at(bed->bagPackArea->position()) + "\nwait 4.2\nexpect played bag_selection_sound");
        ASSERT_TRUE(bed->bagSelectionButtons->activeSelf());
    }
    // Returns the index of the visible bag, or -1 when none shows. It goes through the whole list
    // instead of stopping at the first hit, so a second visible bag is noticed.
    int shownBag() const {
        int shown = -1;
        for (size_t i = 0; i < bed->arrayOFBags.size(); ++i)
            if (bed->arrayOFBags[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one bag at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    // Belongs to the running scene, and stays null until enter has been called.
    BedroomScene* bed = nullptr;
};

TEST_F(BedroomTest, FirstVisitOnlyTheWashroomButtonReactsAndTheChildWalksOut) {
    enter();
    run("expect static BedRoomSleepingScene.isSleepingScenePlayed true\nexpect active Canvas/goToWashroomButton");
    Object* front = bed->currentCharacterFront.get();
    EXPECT_TRUE(front->activeSelf());
    EXPECT_LT(Vec3::distance(front->position(), {-2.2f, -0.2f, 0}), 1e-4f);
    // Taps the bag area, the wardrobe, its door and a school thing in turn. On the first visit
    // none of them may start its own stage, which the flags below confirm.
    for (Vec3 p : {bed->bagPackArea->position(), bed->cabinArea->position(), bed->cabinDoor->position(),
                   bed->arrayOfStationaryItems[0]->position()})
        run("tap " + at(p) + "\nwait 0.2");
    EXPECT_FALSE(bed->isBagPackingSelected);
    EXPECT_FALSE(bed->isClothesChangeSelected);
    EXPECT_FALSE(bed->isCabinDoorOpen);
    EXPECT_EQ(bed->drag().selectedItem.get(), nullptr);

    // The front figure walks for about two seconds before the side figure takes its place, and
    // only then does the loading scene follow.
    run("press Canvas/goToWashroomButton\nexpect played LetGoToWashroom\nexpect played bedroom_footsteps\nwait 2.1");
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(bed->currentCharacterSide->activeSelf()) << "turns to walk out of the door";
    EXPECT_LT(ticksUntilScene("LoadingScene", 240), 240);
    run("expect static LoadingScene.SceneNumber 4");
}

TEST_F(BedroomTest, BagArrowsStopAtTheEndsAndIgnoreATapDuringTheHop) {
    secondVisit();
    EXPECT_TRUE(bed->hintShowing()) << "points at the bag area";
    chooseBag();
    // The first bag is already chosen, so the left arrow must leave the number at 0 and not wrap
    // to the last bag.
    run("press Canvas/bagSelectionButtons/ArrowLeft\nwait 1.1");
    EXPECT_EQ(BedroomScene::currentBagNumber, 0);
    EXPECT_EQ(shownBag(), 0);
    EXPECT_TRUE(bed->hintShowing()) << "now points at the bag";

    // Both presses come without a wait between them, so the second falls into the first one's hop.
    // The number goes from 0 to 1, not to 2.
    run("press Canvas/bagSelectionButtons/ArrowRight\npress Canvas/bagSelectionButtons/ArrowRight");
    EXPECT_EQ(BedroomScene::currentBagNumber, 1) << "the second tap came during the hop";
    run("wait 1.1");
    const int last = static_cast<int>(bed->arrayOFBags.size()) - 1;
    // From bag 1 it takes last - 1 presses to reach the end. The loop makes last + 2, so three of
    // them meet the end and must change nothing. Each waits out the hop, or it would be ignored
    // for that reason instead.
    for (int i = 0; i < last + 2; ++i) run("press Canvas/bagSelectionButtons/ArrowRight\nwait 1.1");
    EXPECT_EQ(BedroomScene::currentBagNumber, last);
    EXPECT_EQ(shownBag(), last);
    EXPECT_TRUE(bed->selectedBagObject == bed->arrayOFBags[static_cast<size_t>(last)]);
    EXPECT_LT(Vec3::distance(bed->selectedBagObject->localPosition, {1.82f, 2.95f, 0}), 1e-4f) << "hops in place";
}

TEST_F(BedroomTest, OpeningTheChosenBagLeavesForTheBagGame) {
    secondVisit("BedroomScene.currentBagNumber 2");
    EXPECT_EQ(shownBag(), 2) << "the bag chosen last time";
    chooseBag();
    Object* bag = bed->selectedBagObject.get();
    // There is no wait after the tap, so the open cap, the hidden arrows and the start of the fade
    // are all checked as immediate effects.
    run("tap " + at(bag->position()));
    EXPECT_TRUE(bed->isBagPackSelected);
    EXPECT_FALSE(bag->child("Cap")->activeSelf());
    EXPECT_TRUE(bag->child("CapOpen")->activeSelf());
    EXPECT_FALSE(bed->bagSelectionButtons->activeSelf());
    // 1 means the cover is closing over the room; -1, checked further down, means it is opening
    // again.
    EXPECT_EQ(ScreenFader::instance()->FadingDirection, 1);
    run("wait 0.9");
    // Either outcome is right, depending on whether the bag game's scene exists, so the test asks
    // the game which one to expect.
    if (engine().scenes.exists(BedroomScene::kBagGameScene)) {
        EXPECT_EQ(scene(), BedroomScene::kBagGameScene);
    } else {
        // A build without the bag game keeps the child here, with the room uncovered again.
        EXPECT_EQ(scene(), "3.0.BadroomScene");
        EXPECT_EQ(ScreenFader::instance()->FadingDirection, -1);
    }
}

TEST_F(BedroomTest, PackingTheSchoolThingsInTheRoomClosesTheBagAndPointsAtTheWardrobe) {
    secondVisit("BedroomScene.currentBagNumber 2");
    // The bag is open: the state the room is in between the bag tap and leaving.
    bed->isBagPackingSelected = bed->isBagPackSelected = true;
    Object* bag = bed->selectedBagObject.get();
    bag->child("Cap")->setActive(false);
    bag->child("CapOpen")->setActive(true);

    // Counted before packing, since the list shrinks with every thing that goes into the bag.
    const size_t things = bed->arrayOfStationaryItems.size();
    ASSERT_GE(things, 2u);
    Object* first = bed->arrayOfStationaryItems[0].get();
    Vec3 home = first->position();
    // Let go away from the bag, the thing is back in its place at once and on its usual sorting
    // layer, and it stays in the list for the loop below.
    run("down " + at(home) + "\nmove -4 -1\nup");
    EXPECT_LT(Vec3::distance(first->position(), home), 1e-4f);
    EXPECT_EQ(first->sprite->layer, SortingLayer::Default);
    for (size_t i = 0; i < things; ++i) {
        // Index 0 is right in every round, because a packed thing leaves the list and the next one
        // moves up. The pointer is taken first so that the thing can still be checked after it has
        // left.
        Object* item = bed->arrayOfStationaryItems[0].get();
        run("drag " + at(item->position()) + " " + at(bag->position()) + " 0.3\nwait 1.1");
        EXPECT_FALSE(item->activeSelf());
    }
    EXPECT_TRUE(bed->arrayOfStationaryItems.empty());
    EXPECT_TRUE(BedroomScene::isBagPackDone);
    EXPECT_TRUE(bag->child("Cap")->activeSelf());
    EXPECT_FALSE(bag->child("CapOpen")->activeSelf());
    run("wait 1.1");
    EXPECT_TRUE(bed->hintShowing()) << "points at the wardrobe";
    EXPECT_FALSE(bed->nextButton->activeSelf()) << "the clothes are still to come";
    EXPECT_EQ(BedroomScene::currentBagNumber, 2);
}

TEST_F(BedroomTest, BackFromTheBagGameTheChildWalksToTheWardrobeAndDressUpOpens) {
    secondVisit("BedroomScene.isBagPackDone true\nBedroomScene.currentBagNumber 1");
    EXPECT_EQ(shownBag(), 1);
    // With the bag already packed, the school things must not lie about the room again.
    for (const ObjRef& item : bed->arrayOfStationaryItems) EXPECT_FALSE(item->activeSelf());
    Object* side = bed->currentCharacterSide.get();
    EXPECT_TRUE(side->activeSelf());
    EXPECT_GT(side->localScale.x, 0) << "mirrored to face the room";
    run("wait 1.1");
    EXPECT_TRUE(bed->hintShowing());

    run("tap " + at(bed->cabinArea->position()));
    EXPECT_TRUE(BedroomScene::isClothesChangeSelected);
    EXPECT_FALSE(bed->hintShowing());
    // The walk ends with the side figure replaced by the front one at the wardrobe, and the
    // dress-up scene opens after that.
    run("wait 2.1");
    EXPECT_FALSE(side->activeSelf());
    EXPECT_TRUE(bed->currentCharacterFront->activeSelf());
    EXPECT_LT(Vec3::distance(bed->currentCharacterFront->position(), {2.0f, -0.4f, 0}), 1e-3f);
    EXPECT_GT(ticksUntilScene("DressUp", 90), 0);
}

TEST_F(BedroomTest, DressingHereWearsAndStoresEachGarmentThenTheMorningResets) {
    secondVisit("BedroomScene.isBagPackDone true\nBedroomScene.isClothesChangeSelected true\n"
                "BedroomScene.currentBagNumber 3\nBedRoomSleepingScene.isSleepingScenePlayed true");
    EXPECT_TRUE(bed->currentCharacterFront->activeSelf()) << "facing us, so each garment shows";
    // The garments can be reached only once the door is open, so the test waits, taps the door and
    // waits for it to slide.
    run("wait 1.1\ntap " + at(bed->cabinDoor->position()) + "\nwait 1.1");
    EXPECT_TRUE(bed->isCabinDoorOpen);
    ASSERT_TRUE(bed->buttonsArea->activeSelf());
    EXPECT_TRUE(bed->text->activeSelf());
    auto* front = bed->currentCharacterFront->script<CharacterFrontManager>();
    const Vec3 onChild = bed->characterArea->position();

    // Lifting elsewhere: home in one frame, nothing worn.
    Object* shirt = bed->selectedShirt.get();
    Vec3 home = shirt->position();
    run("down " + at(home) + "\nmove 3 -4\nup");
    EXPECT_LT(Vec3::distance(shirt->position(), home), 1e-4f);
    // -1 stands for no shirt chosen; a drop away from the child must not store one.
    EXPECT_EQ(CharacterManager::selectedShirtNumber, -1);

    // The arrow moves from shirt 0 to shirt 1, which is why index 1 is expected in the picture and
    // in the setting.
    run("press Canvas/buttonsArea/NextShirt\nwait 0.3");
    shirt = bed->selectedShirt.get();
    // The finger is still down here: reaching the child is enough to put the shirt on, and letting
    // go only sends the carousel's copy home.
    run("down " + at(shirt->position()) + "\nmove " + at(onChild));
    EXPECT_EQ(front->shirtFront->sprite->image, front->arrayOfShirtFront[1].path) << "worn before it flies home";
    EXPECT_EQ(engine().settings.getInt("selectedShirtNumber", -1), 1);
    run("up\nwait 0.6");
    // The button to go on is checked before each drag, so it is seen hidden after the shirt, the
    // tie and the bottoms, and once more after the socks. Only the fifth garment, the shoes, may
    // bring it up.
    for (Garment g : {Garment::Tie, Garment::Pent, Garment::Shocks}) {
        EXPECT_FALSE(bed->showSceneViewButton->activeSelf());
        run("drag " + at(bed->shown(g)->position()) + " " + at(onChild) + " 0.3\nwait 0.6");
    }
    EXPECT_FALSE(bed->showSceneViewButton->activeSelf()) << "shoes still missing";
    run("drag " + at(bed->shown(Garment::Shoes)->position()) + " " + at(onChild) + " 0.3\nwait 0.6");
    ASSERT_TRUE(bed->showSceneViewButton->activeSelf());
    // No arrow was pressed for the shoes, so the first pair is the one worn.
    EXPECT_EQ(CharacterManager::selectedShoesNumber, 0);

    run("press Canvas/showSceneViewButton\nwait 1.1");
    EXPECT_TRUE(bed->isCabinTaskDone);
    EXPECT_FALSE(bed->buttonsArea->activeSelf());
    EXPECT_NEAR(bed->cabinDoor->localPosition.x, -1.67f, 1e-3);
    // These are the values a new morning starts from. Without the reset the next visit would find
    // the bath and the bag already done.
    run("expect active Canvas/nextButton\nexpect static BedRoomSleepingScene.isSleepingScenePlayed false\n"
        "expect static WashroomScene.isBathSceneCompleted false\nexpect static BedroomScene.isBagPackDone false\n"
        "expect static BedroomScene.currentBagNumber 0");
}

// The bottoms carousel swings in and wraps after six, for the shorts and for the skirts.
class BedroomPants : public BedroomTest, public ::testing::WithParamInterface<int> {};

// The parameter is the chosen child's number: below 2 the bottoms are the shorts, from 2 on the
// skirts.
TEST_P(BedroomPants, BottomsWrapAfterSix) {
    secondVisit("BedroomScene.isBagPackDone true\nBedroomScene.isClothesChangeSelected true\n"
                "CharacterSelectionScene.selectedCharacterNumber " + std::to_string(GetParam()));
    run("wait 1.1\ntap " + at(bed->cabinDoor->position()) + "\nwait 1.1");
    const auto& expected = GetParam() < 2 ? bed->arrayOfShorts : bed->arrayOfSkirts;
    EXPECT_EQ(bed->arrayOfPent, expected);
    // Six steps from number 0 through six bottoms lead back to 0. They are called directly and
    // without waits, and every one counts, unlike the bag arrows, which ignore a press during the
    // hop.
    for (int i = 0; i < 6; ++i) bed->ShowNextPent();
    EXPECT_EQ(bed->currentPentNumber, 0);
    EXPECT_TRUE(bed->selectedPent == expected[0]);
    run("wait 0.3");
    EXPECT_LT(Vec3::distance(bed->selectedPent->localPosition, {-1.8f, -0.33f, 0}), 1e-3f) << "swung into place";
}

// 1 and 2 are the neighbours on either side of the change from shorts to skirts.
INSTANTIATE_TEST_SUITE_P(ShortsAndSkirts, BedroomPants, ::testing::Values(1, 2), testing::CaseName{});

}  // namespace
}  // namespace td
