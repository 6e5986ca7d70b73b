// The wake-up scene on the game's own assets: the quiet first seconds, the alarm, the sheet and
// the way on to the bedroom.
#include <gtest/gtest.h>

#include "characters/character_selection_scene.h"
#include "platform/anim/particles.h"
#include "platform/scene/scene.h"
#include "scenes/morning/bed_room_sleeping_scene.h"
#include "services/loading_scene.h"
#include "support/game.h"

namespace td {
namespace {

constexpr const char* kScene = "3.1.BedRoomSleepingScene";

class WakeUp : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start(kScene, "");
    }
    // The lookup runs again on each call instead of being stored, so clock(), sheet() and hand()
    // follow the current scene after a test has loaded it again.
    BedRoomSleepingScene& script() { return *FlowTest::script<BedRoomSleepingScene>("BedRoomSleepingScene"); }
    Object& clock() { return *script().alarmObject.get(); }
    Object& sheet() { return *script().badSheet.get(); }
    Object& hand() { return *script().indicator.get(); }
    // Compares x and y only; a difference in z goes unnoticed.
    void expectNear(Vec3 a, Vec3 b, float within = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
    }
    static constexpr Vec3 kClock{4.7f, -1.2f, 0};
    static constexpr Vec3 kOnSheet{-3.0f, -1.1f, 0};  // well off the sheet's centre
};

// Taps the clock and the sheet at several moments of the sleep, checks that nothing changed, then
// steps just past the alarm and checks what it switches on.
TEST_F(WakeUp, NothingReactsWhileTheChildSleepsThenTheAlarmRings) {
    // Cleared once the scene has started, so the one wakeup_line_1 counted below was played during
    // these quiet seconds.
    drive.forgetPlayed();
    drive.wait(0.5f);
    drive.tap(kClock);
    drive.wait(2);
    drive.tap(kClock);
    drive.tap(kOnSheet);
    // The waits so far add up to 0.5 + 2 + 1.2 = 3.7 s, and the taps add little to that, so the
    // last clock tap still comes before the alarm at 4 s. A longer wait here would let it stop the
    // alarm.
    drive.wait(1.2f);
    drive.tap(kClock);
    EXPECT_FALSE(script().isAlarmDone) << "clock taps in the first 4 s do nothing";
    EXPECT_FALSE(clock().animator->enabled);
    EXPECT_FALSE(clock().collider->enabled);
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_FALSE(script().drag().stop);
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f);
    EXPECT_TRUE(particles::isPlaying(*script().SleepingPS.get()));
    EXPECT_EQ(played("wakeup_line_1"), 1);
    EXPECT_EQ(played("wakeup_line_3"), 0);

    drive.forgetPlayed();
    drive.wait(0.4f);  // past 4 s: the alarm rings, the bird starts growing in
    EXPECT_TRUE(clock().animator->enabled);
    EXPECT_TRUE(clock().collider->enabled);
    EXPECT_EQ(clock().animator->state, "AlarmClockAnimation_Ringing");
    EXPECT_TRUE(engine().audio.isPlaying(*script().AlarmSound->audio));
    EXPECT_TRUE(hand().activeSelf());
    EXPECT_NEAR(hand().eulerAngles().z, 135.0f, 1e-3) << "the first hint keeps the hand as the scene turned it";
    // The spoken line trails the ringing: unsaid just after the alarm starts, said once 0.9 s
    // later.
    EXPECT_EQ(played("wakeup_line_2"), 0);
    drive.forgetPlayed();
    drive.wait(0.9f);
    EXPECT_EQ(played("wakeup_line_2"), 1);
    Object& bird = *script().bird.get();
    // Caught part-way, about a second after the alarm: above 0.05 the growth has begun, below 0.5
    // it is gradual and not a jump to full size.
    EXPECT_GT(bird.localScale.x, 0.05f);
    EXPECT_LT(bird.localScale.x, 0.5f);
    drive.wait(6);
    EXPECT_FLOAT_EQ(bird.localScale.x, 1.0f);
}

// Walks the whole scene in order: sheet too early, clock, a miss, sheet, then the button. Each
// forgetPlayed() sets the clip counts back, so the numbers after it belong to the step that
// follows.
TEST_F(WakeUp, TheClockThenTheSheetWakeTheChildAndLeadToTheBedroom) {
    drive.wait(4.2f);
    drive.tap(kOnSheet);
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f) << "the sheet waits for the alarm to stop";

    drive.forgetPlayed();
    drive.tap(kClock);
    BedRoomSleepingScene& s = script();
    EXPECT_TRUE(s.isAlarmDone);
    // Input has to stay open after the clock, because the tap on the sheet is still to come; it is
    // stopped only once the sheet is hit.
    EXPECT_FALSE(s.drag().stop);
    EXPECT_EQ(clock().animator->state, "AlarmClockAnimation_IDLE");
    EXPECT_TRUE(s.currentCharacterBlinkingEye->animator->enabled);
    EXPECT_FALSE(s.SleepingPS->particles->playing);
    EXPECT_EQ(played("wakeup_line_3"), 1);
    EXPECT_EQ(played("buttonClick"), 0) << "no sound for the tap itself";
    EXPECT_TRUE(hand().activeSelf());
    expectNear(hand().position(), {0.94f, -0.14f, 0}, 0.15f);  // a tick or two into its first tap
    EXPECT_NEAR(hand().eulerAngles().z, 108.27f, 1e-3);
    // Both volumes are compared with exactly zero, so this wait has to outlast the silencing of
    // the alarm and the snoring.
    drive.wait(0.6f);
    EXPECT_FLOAT_EQ(s.AlarmSound->audio->volume, 0.0f);
    EXPECT_FLOAT_EQ(s.SnoozingSound->audio->volume, 0.0f);

    drive.tap(kClock);  // read as a sheet tap, and it misses the sheet
    EXPECT_FALSE(s.drag().stop);
    EXPECT_FLOAT_EQ(sheet().position().x, -1.3f);

    drive.forgetPlayed();
    drive.tap(kOnSheet);
    EXPECT_TRUE(s.drag().stop);
    EXPECT_FALSE(hand().activeSelf());
    // The burst belongs where the finger touched. kOnSheet lies 1.7 to the left of the sheet's own
    // x of -1.3, so a burst placed at the sheet's position would fail here.
    expectNear(s.hitPS->position(), kOnSheet);
    EXPECT_TRUE(s.hitPS->particles->playing);
    EXPECT_EQ(played("hitPSEffect"), 1);
    EXPECT_EQ(played("sheetWhoosh"), 1);
    EXPECT_TRUE(cheered());
    EXPECT_FALSE(BedRoomSleepingScene::isSleepingScenePlayed) << "the child wakes when the sheet is off";

    drive.forgetPlayed();
    // Long enough for the sheet to reach its end position and for the waking that follows it:
    // animation, yawn, flag and button are all checked after this one wait.
    drive.wait(2.1f);
    EXPECT_FLOAT_EQ(sheet().position().x, BedRoomSleepingScene::kSheetGoneX);
    EXPECT_EQ(s.currentCharacter->animator->state, "Character_WakingUpAnimation");
    EXPECT_EQ(played("yawn_good_morning"), 1);
    EXPECT_TRUE(BedRoomSleepingScene::isSleepingScenePlayed);
    EXPECT_TRUE(s.nextButton->activeSelf());

    // A stray touch on the scene comes first; it must not keep the button from working.
    drive.tap(-5, -1.2f);
    drive.press("Canvas/nextButton");
    drive.wait(1);
    drive.expectScene("LoadingScene");
    // The way on passes through LoadingScene, which holds its destination as a number; the test
    // checks that number and does not wait for the bedroom itself.
    EXPECT_EQ(LoadingScene::SceneNumber, 2);
}

// A child who taps the ringing clock before "tap the clock to stop it" is said hears the next
// line and never that one.
TEST_F(WakeUp, TheClockTappedBeforeItsLineLeavesTheLineUnsaid) {
    // Lands between the two delays: the alarm is ringing, but its line, due kRingLineDelay later,
    // has not been said.
    drive.wait(BedRoomSleepingScene::kAlarmDelay + 0.2f);
    drive.forgetPlayed();
    drive.tap(kClock);
    ASSERT_TRUE(script().isAlarmDone);
    // Waits a full second beyond the moment the line was due, so a line that was still pending
    // after the tap would be counted.
    drive.wait(BedRoomSleepingScene::kRingLineDelay + 1);
    EXPECT_EQ(played("wakeup_line_3"), 1);
    EXPECT_EQ(played("wakeup_line_2"), 0);
}

// The parameter is the selected child's number, which is also its index in arrayOfCharacters.
class WakeUpChild : public WakeUp, public ::testing::WithParamInterface<int> {};

TEST_P(WakeUpChild, OnlyTheChosenChildSleepsInTheBed) {
    // SetUp has already started the scene, so the selection is changed first and the scene loaded
    // again to pick it up.
    CharacterSelectionScene::selectedCharacterNumber = GetParam();
    drive.load(kScene);
    drive.wait(0.1f);
    BedRoomSleepingScene& s = script();
    ASSERT_EQ(s.arrayOfCharacters.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.arrayOfCharacters[static_cast<size_t>(i)]->activeSelf(), i == GetParam()) << i;
    EXPECT_EQ(s.currentCharacter.get(), s.arrayOfCharacters[static_cast<size_t>(GetParam())].get());
    ASSERT_TRUE(s.currentCharacterBlinkingEye);
    // The blinking eyes stay off during the sleep; stopping the alarm is what turns them on.
    EXPECT_FALSE(s.currentCharacterBlinkingEye->animator->enabled);
}

TEST_P(WakeUpChild, TheChildYawnsInItsOwnVoice) {
    CharacterSelectionScene::selectedCharacterNumber = GetParam();
    drive.load(kScene);
    drive.wait(4.2f);
    drive.tap(kClock);
    drive.tap(kOnSheet);
    // Cleared after both taps, so the yawn found below comes from this waking.
    drive.forgetPlayed();
    drive.wait(2.1f);
    // Stays empty if no yawn is played, and the comparison at the end then fails.
    std::string yawn;
    for (const PlayedClip& p : engine().audio.played())
        if (p.clip == "yawn_good_morning") yawn = p.file;
    // All four children share the clip name, so only the file behind it tells the voices apart:
    // child 2 must play from audio/morning/child2.
    EXPECT_EQ(yawn, "audio/morning/child" + std::to_string(GetParam()) + "/yawn_good_morning.ogg");
}

INSTANTIATE_TEST_SUITE_P(EachChild, WakeUpChild, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace td
