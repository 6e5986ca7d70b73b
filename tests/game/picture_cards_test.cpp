// The picture cards on the game's own scene: a card opens big, speaks and closes by itself; one
// card at a time; the light burst keeps one steady spin however many cards are opened.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/tween.h"
#include "scenes/school/mini_game_7.h"
#include "support/game.h"

namespace td {
namespace {

// Taps the cards and follows an opening along the clock: the panel shows at once, the box is full
// size and the voice heard by 1 s, both pictures are in by 2.6 s, and all is closed by 5.1 s.
// During that time openPanel holds the card's index and the card buttons sleep; afterwards it is
// -1 and they answer again. SetUp waits for the title to leave first.
class PictureCards : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("7.3.MiniGame_7", "");
        app->tick();
        game = script<MiniGame_7>("Cards");
        ASSERT_NE(game, nullptr);
        drive.wait(4.2f);  // the title has dropped in and risen away
    }
    // True only when all six buttons answer; a single sleeping one makes it false.
    bool cardsAnswer() {
        for (int i = 0; i < 6; ++i)
            if (!find("Canvas/Card" + std::to_string(i))->button->interactable) return false;
        return true;
    }
    Object* panel(int i) { return find("PopUpCanvas/popUp/Panel" + std::to_string(i)); }
    float boxScale() { return find("PopUpCanvas/popUp")->localScale.x; }
    MiniGame_7* game = nullptr;
};

TEST_F(PictureCards, ACardOpensSpeaksShowsItsPicturesAndClosesByItself) {
    EXPECT_NEAR(find("introTitle")->position().y, MiniGame_7::kTitleSecondY, 1e-3);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf()) << "the way back is there from the start";
    drive.press("Canvas/Card2");
    EXPECT_TRUE(cheered());
    EXPECT_FALSE(cardsAnswer());
    EXPECT_TRUE(panel(2)->activeSelf());
    EXPECT_EQ(played("card_panda"), 0) << "the card speaks once it is open";
    drive.wait(1.0f);
    EXPECT_NEAR(boxScale(), 1, 1e-3);
    EXPECT_EQ(played("card_panda"), 1);
    drive.wait(1.0f);
    EXPECT_NEAR(panel(2)->child(0)->image->color.a, 1, 0.02f);
    EXPECT_LT(panel(2)->child(1)->image->color.a, 0.9f) << "the second picture comes half a second later";
    drive.wait(0.6f);
    EXPECT_NEAR(panel(2)->child(1)->image->color.a, 1, 0.02f);
    EXPECT_NEAR(find("PopUpCanvas/blackTexture")->image->color.a, 0.5f, 0.02f);

    drive.wait(2.5f);  // 5.1 s after the tap: closed
    EXPECT_EQ(boxScale(), 0);
    EXPECT_FALSE(panel(2)->activeSelf());
    // Both pictures must be clear again, so that the next opening can fade them in from nothing.
    EXPECT_EQ(panel(2)->child(0)->image->color.a, 0);
    EXPECT_EQ(panel(2)->child(1)->image->color.a, 0);
    EXPECT_NEAR(find("PopUpCanvas/blackTexture")->image->color.a, 0, 0.02f);
    EXPECT_TRUE(cardsAnswer());
    EXPECT_EQ(played("hitPSEffect"), 1);
    EXPECT_EQ(game->openPanel, -1);
}

TEST_F(PictureCards, WhileACardIsOpenNoOtherOpensAndEachOpeningSpeaksAgain) {
    drive.press("Canvas/Card0");
    drive.wait(1.2f);
    // Calling the method directly goes round the buttons, so this tests the script's own refusal
    // of a second card.
    game->OpenPanelAt(1);  // even past the sleeping buttons
    drive.press("Canvas/Card1");
    drive.wait(0.5f);
    EXPECT_EQ(game->openPanel, 0);
    EXPECT_FALSE(panel(1)->activeSelf());
    EXPECT_EQ(played("card_mouse"), 0);
    // This makes 5.7 s since the first tap, so Card0 has closed and can be tapped again.
    drive.wait(4.0f);
    drive.press("Canvas/Card0");
    drive.wait(1.2f);
    EXPECT_EQ(played("card_monkey"), 2) << "from its start, every time";
}

TEST_F(PictureCards, TheLightBurstKeepsOneSteadySpinCardAfterCard) {
    Object* shine = find("PopUpCanvas/whiteShine");
    // Each wait outlasts one opening. If every opening added a spin of its own, the burst would
    // turn faster by the fourth card.
    for (int card : {0, 3, 5}) {
        drive.press("Canvas/Card" + std::to_string(card));
        drive.wait(5.3f);
    }
    drive.press("Canvas/Card1");
    drive.wait(1.0f);
    const float before = shine->localEuler.z;
    drive.wait(0.5f);
    const float turned = std::fabs(shine->localEuler.z - before);
    // With a full turn in 2 s, half a second gives 360 / 2 * 0.5 = 90 degrees, give or take 2.
    EXPECT_NEAR(std::fmod(turned, 360.0f), 360.0f / MiniGame_7::kSpinSeconds * 0.5f, 2.0f) << "a quarter turn in half a second";
}

}  // namespace
}  // namespace td
