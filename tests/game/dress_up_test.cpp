// The dress-up scene on the game's own assets: the quiet start, the door, dressing by drag and
// drop with the stored outfit, the carousels and closing the wardrobe.
#include <gtest/gtest.h>

#include "characters/character_manager.h"
#include "platform/scene/scene.h"
#include "scenes/morning/dress_up.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Dresses a child in the wardrobe by scripted touches and checks what is worn, what is stored and
// which buttons show. A test calls open to load the scene for a child, then openDoor, since
// garments cannot be carried while the door is shut, and then carry for each garment. The choice
// ends up in two places that have to agree: the static numbers of CharacterManager and the saved
// settings.
class DressUpTest : public testing::FlowTest {
protected:
    // Starts the wardrobe for `child`; the scene is loaded again so its start sees the choice.
    void open(int child = 0) {
        start("DressUp", "");
        run("set static CharacterSelectionScene.selectedCharacterNumber " + std::to_string(child) + "\nload DressUp\nwait 0.05");
        // Looked up after the second load, because the script found in the first scene would
        // belong to a scene that has been replaced.
        du = script<DressUp>("DressUp");
        ASSERT_NE(du, nullptr);
    }
    void openDoor() {
        // The first wait outlasts the time in which the door ignores taps, and the second covers
        // its slide and the lines that go with it.
        run("wait 2.4\ntap " + at(du->cabinDoor->position()) + "\nwait 3.1");
        ASSERT_TRUE(du->buttonsArea->activeSelf());
    }
    // Carries the garment on show of `kind` to `to` and lets go there.
    void carry(Garment kind, Vec3 to) {
        // Asked for at the moment of the call, since a carousel press changes which garment is on
        // show.
        Vec3 from = du->shown(kind)->position();
        // The 0.6 seconds cover the flight home. The drag lock is held until then, and a carry
        // that followed sooner would be ignored.
        run("drag " + at(from) + " " + at(to) + " 0.3\nwait 0.6");
    }
    Vec3 onChild() const { return du->characterArea->position(); }
    CharacterFrontManager* front() const { return du->currentCharacterFront->script<CharacterFrontManager>(); }

    DressUp* du = nullptr;
};

TEST_F(DressUpTest, DoorIgnoresTapsForTheFirstSecondsThenSlidesOpenWithItsLines) {
    open();
    Object* door = du->cabinDoor.get();
    float closedX = door->localPosition.x;
    // Both the early tap and the drag of a tie have to fail: the door stays put and no tie is
    // chosen.
    run("wait 1\ntap " + at(door->position()) + "\nwait 0.5\ndrag " + at(du->selectedTie->position()) + " " +
        at(onChild()) + " 0.3");
    EXPECT_FALSE(du->isCabinDoorOpen);
    EXPECT_EQ(door->localPosition.x, closedX);
    EXPECT_TRUE(du->hintShowing()) << "the hint keeps pointing at the door";
    // Zero is a real index, the first tie, so having no choice needs a value of its own.
    EXPECT_EQ(CharacterManager::selectedTieNumber, -1);

    // The waits so far, 0.05, 1, 0.5, 0.3 and 0.6, add up to about 2.45 seconds, the moment at
    // which openDoor taps as well.
    run("wait 0.6\ntap " + at(door->position()) + "\nexpect played dressup_door\nwait 3.1\nexpect played dressup_open");
    EXPECT_TRUE(du->isCabinDoorOpen);
    EXPECT_FALSE(du->hintShowing());
    EXPECT_NEAR(door->localPosition.x, 1.4f, 1e-3);
    EXPECT_TRUE(du->text->activeSelf());
}

TEST_F(DressUpTest, AGarmentOnTheChildIsWornAtOnceAndStoredAReleaseElsewhereChangesNothing) {
    open();
    openDoor();
    Object* tie = du->selectedTie.get();
    Vec3 home = tie->position();
    int order = tie->sprite->order;

    run("down " + at(home) + "\nmove 0 -4\nup");
    EXPECT_LT(Vec3::distance(tie->position(), home), 1e-4f) << "home in the same frame";
    EXPECT_EQ(tie->sprite->order, order);
    EXPECT_EQ(tie->sprite->layer, SortingLayer::Default);
    EXPECT_FALSE(du->drag().stop);
    EXPECT_EQ(CharacterManager::selectedTieNumber, -1);
    // Asks whether the key exists at all, so even a stored -1 would fail here.
    EXPECT_FALSE(engine().settings.has("selectedTieNumber"));

    run("press Canvas/buttonsArea/NextTie\nwait 0.3");
    // The press has put another object on show, so the pointer is read again. Its position is
    // still compared with the first tie's home, because the ties share one resting place.
    tie = du->selectedTie.get();
    run("down " + at(tie->position()) + "\nmove " + at(onChild()));
    // Worn while the sample is still on its way home, and its index is kept.
    Object* tiePlace = front()->tiePlace.get();
    EXPECT_TRUE(tiePlace->sprite->enabled);
    EXPECT_EQ(tiePlace->sprite->image, front()->arrayOfTieTextures[1].path);
    EXPECT_EQ(engine().settings.getInt("selectedTieNumber", -1), 1);
    // No "up" has been sent yet: the child took the tie on the move, and the lock covers the
    // sample's flight home.
    EXPECT_TRUE(du->drag().stop);
    EXPECT_EQ(tie->sprite->layer, SortingLayer::Character);
    run("up\nwait 0.6\nexpect played hitPSEffect");
    EXPECT_LT(Vec3::distance(tie->position(), home), 1e-3f) << "flies back to where it was picked up";
    EXPECT_EQ(tie->sprite->layer, SortingLayer::Default);
    EXPECT_EQ(tie->sprite->order, order);
    EXPECT_FALSE(du->drag().stop);
}

TEST_F(DressUpTest, CloseButtonNeedsEveryKindOnceAndTheLaterChoiceIsKept) {
    open();
    openDoor();
    // Four of the five kinds, with the tie left out so that the closing button has a reason to
    // stay hidden.
    const Garment order[] = {Garment::Shoes, Garment::Shirt, Garment::Shocks, Garment::Pent};
    for (Garment g : order) carry(g, onChild());
    EXPECT_FALSE(du->showSceneViewButton->activeSelf());
    // Two presses take the shirt from index 0 to 2. Wearing a second shirt must replace the stored
    // number and must not count as the missing fifth kind.
    run("press Canvas/buttonsArea/NextShirt\npress Canvas/buttonsArea/NextShirt\nwait 0.3");
    carry(Garment::Shirt, onChild());
    EXPECT_EQ(engine().settings.getInt("selectedShirtNumber"), 2);
    EXPECT_EQ(CharacterManager::selectedShirtNumber, 2);
    EXPECT_FALSE(du->showSceneViewButton->activeSelf()) << "the tie is still missing";
    carry(Garment::Tie, onChild());
    EXPECT_TRUE(du->showSceneViewButton->activeSelf());
    // The default of -1 makes a missing key fail, where a default of 0 would pass for the first
    // garment. The strings are the stored names and have to match them letter by letter.
    for (const char* key : {"selectedTieNumber", "selectedShortNumber", "selectedShokesNumber", "selectedShoesNumber"})
        EXPECT_EQ(engine().settings.getInt(key, -1), 0) << key;

    run("press Canvas/showSceneViewButton\nexpect played dressup_end");
    EXPECT_FALSE(du->showSceneViewButton->activeSelf());
    EXPECT_FALSE(du->buttonsArea->activeSelf());
    // Closing turns the bath and sleeping flags back to false, although the start of this scene
    // sets both to true. DressUp's own isBagPackDone stays true, unlike the flag of the same name
    // in BedroomScene.
    run("wait 1.1\nexpect active Canvas/nextButton\n"
        "expect static WashroomScene.isBathSceneCompleted false\n"
        "expect static BedRoomSleepingScene.isSleepingScenePlayed false\n"
        "expect static BedroomScene.isBagPackDone false\nexpect static BedroomScene.isClothesChangeSelected false\n"
        "expect static DressUp.isBagPackDone true");
    // Once closed, the wardrobe takes no more garments.
    carry(Garment::Tie, onChild());
    EXPECT_FALSE(du->drag().stop);
    EXPECT_EQ(du->drag().selectedItem.get(), nullptr);
}

TEST_F(DressUpTest, StartMarksTheMorningAsPastTheBath) {
    start("DressUp", "");
    app->tick();
    EXPECT_GT(played("dressup_start"), 0) << "scripts count clips from their own start, so look before running one";
    du = script<DressUp>("DressUp");
    run("expect static WashroomScene.isBathSceneCompleted true\nexpect static BedRoomSleepingScene.isSleepingScenePlayed true\n"
        "expect static DressUp.isBagPackDone true");
    EXPECT_TRUE(du->currentCharacterFront->activeSelf());
    EXPECT_FALSE(du->currentCharacterSide->activeSelf());
}

// Children 0 and 1 get the shorts, 2 and 3 the skirts; the pants carousel wraps after six.
class DressUpPants : public DressUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(DressUpPants, CarouselWrapsAfterSixAndStoresTheBottomUnderOneKey) {
    const int child = GetParam();
    open(child);
    const bool skirts = child >= 2;
    const auto& expected = skirts ? du->arrayOfSkirts : du->arrayOfShorts;
    ASSERT_EQ(du->arrayOfPent.size(), 6u);
    // The pants list holds the same objects as the child's own list, so the loop below can compare
    // the garment on show with expected by index.
    EXPECT_EQ(du->arrayOfPent, expected);
    EXPECT_TRUE(du->selectedPent->activeSelf());
    openDoor();
    run(std::string("expect ") + (skirts ? "active" : "inactive") + " Canvas/buttonsArea/NextSkirt\nexpect " +
        (skirts ? "inactive" : "active") + " Canvas/buttonsArea/NextShorts");
    const std::string button = skirts ? "NextSkirt" : "NextShorts";
    // The index runs 1, 2, 3, 4, 5, 0. The garment put away is the one before it: at i = 1 that is
    // (1 + 5) % 6 = 0, at i = 6 it is 11 % 6 = 5.
    for (int i = 1; i <= 6; ++i) {
        run("press Canvas/buttonsArea/" + button);
        EXPECT_EQ(du->currentPentNumber, i % 6);
        EXPECT_TRUE(du->selectedPent == expected[static_cast<size_t>(i % 6)]);
        EXPECT_TRUE(du->selectedPent->activeSelf());
        EXPECT_FALSE(expected[static_cast<size_t>((i + 5) % 6)]->activeSelf()) << "the last one is put away";
    }
    // The six presses came back to index 0, so three more give the 3 that is expected in the
    // settings.
    run("press Canvas/buttonsArea/" + button + "\npress Canvas/buttonsArea/" + button + "\npress Canvas/buttonsArea/" + button);
    carry(Garment::Pent, onChild());
    // Skirts are stored under the shorts' key too, so the number has a meaning only together with
    // the child.
    EXPECT_EQ(engine().settings.getInt("selectedShortNumber", -1), 3);
    EXPECT_EQ(CharacterManager::selectedShortNumber, 3);
}

INSTANTIATE_TEST_SUITE_P(Children, DressUpPants, ::testing::Values(0, 1, 2, 3), testing::CaseName{});

}  // namespace
}  // namespace td
