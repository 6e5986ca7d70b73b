// The grown-ups' gate on the real menu: what it asks, how it is cancelled, and that a child's
// random tapping never gets past it.
#include <gtest/gtest.h>

#include <random>

#include "game/grown_ups.h"
#include "platform/scene/object.h"
#include "scenes/shell/menu/main_scene.h"
#include "services/gate/parental_gate.h"
#include "support/game.h"

namespace td {
namespace {

class Gate : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("1.MainScene", "");
        app->advance(2.5f);  // the bus is in
        gate = ParentalGate::instance();
        ASSERT_NE(gate, nullptr);
    }
    // The menu's rate button asks the gate before the store page.
    void ask() { run("press Canvas/RateButton"); }
    bool opened() { return !engine().device.openedUrls.empty(); }
    ParentalGate* gate = nullptr;
};

TEST_F(Gate, AsksAHoldThenTheSpokenNumbersAndPasses) {
    ask();
    EXPECT_EQ(gate->stage, "hold");
    EXPECT_TRUE(find("ParentalGate/Gate")->activeInHierarchy());
    EXPECT_EQ(played("hold"), 1);
    EXPECT_EQ(gate->expected.size(), 4u) << "two numbers of two digits";

    // Let go early: the ring empties and the hold starts over.
    testing::holdGateCircle(engine(), drive, 1.5f);
    EXPECT_EQ(gate->stage, "hold");
    EXPECT_EQ(find("ParentalGate/Gate/Panel/HoldButton/Ring")->image->fillAmount, 0.0f);

    testing::holdGateCircle(engine(), drive, 2.1f);
    ASSERT_EQ(gate->stage, "numbers");
    std::string prompt = find("ParentalGate/Gate/Panel/Prompt")->text->text;
    int first = std::stoi(gate->expected.substr(0, 2)), second = std::stoi(gate->expected.substr(2, 2));
    EXPECT_NE(prompt.find(ParentalGate::words(first) + ", " + ParentalGate::words(second)), std::string::npos) << prompt;
    run("wait 4");
    // Spoken a part at a time: "forty", "seven".
    for (int n : {first, second}) {
        EXPECT_GE(played("n" + std::to_string(n / 10 * 10)), 1) << n;
        EXPECT_GE(played("n" + std::to_string(n % 10)), 1) << n;
    }
    EXPECT_FALSE(opened());
    for (char d : gate->expected) drive.press("ParentalGate/Gate/Panel/Keypad/Key" + std::string(1, d));
    EXPECT_EQ(gate->stage, "closed");
    EXPECT_EQ(gate->passes, 1);
    EXPECT_TRUE(opened());
}

TEST_F(Gate, AWrongKeyClosesItWithNothingDone) {
    ask();
    testing::holdGateCircle(engine(), drive, 2.1f);
    char wrong = gate->expected[0] == '9' ? '8' : static_cast<char>(gate->expected[0] + 1);
    drive.press("ParentalGate/Gate/Panel/Keypad/Key" + std::string(1, wrong));
    EXPECT_EQ(gate->stage, "wrong");
    run("wait 2");
    EXPECT_EQ(gate->stage, "closed");
    EXPECT_FALSE(opened());
    // Asked again: new numbers, the hold first.
    ask();
    EXPECT_EQ(gate->stage, "hold");
}

TEST_F(Gate, CloseButtonAndBackKeyCancelWithoutOpeningTheExitCard) {
    ask();
    run("press ParentalGate/Gate/Panel/CloseButton");
    EXPECT_EQ(gate->stage, "closed");
    ask();
    run("key back down\nwait 0.5\nkey back up\nwait 0.2");
    EXPECT_EQ(gate->stage, "closed");
    EXPECT_FALSE(find("PopUpCanvas/ExitPopBg")->activeInHierarchy()) << "the key that closed the gate opens nothing else";
    EXPECT_FALSE(opened());
    EXPECT_EQ(gate->passes, 0);
}

TEST_F(Gate, WordsForTheNumbersItAsks) {
    EXPECT_EQ(ParentalGate::words(21), "twenty-one");
    EXPECT_EQ(ParentalGate::words(47), "forty-seven");
    EXPECT_EQ(ParentalGate::words(99), "ninety-nine");
    EXPECT_EQ(ParentalGate::words(60), "sixty");
}

// A child tapping anywhere, now and then pressing long, for thousands of taps; the gate is asked
// again whenever it closes. Then a child who found the circle and held it, tapping keys at random.
TEST_F(Gate, RandomTapsNeverPassIt) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> x(-8.8f, 8.8f), y(-4.9f, 4.9f), shortPress(0.0f, 0.3f), longPress(0.3f, 3.0f),
        gap(0.0f, 0.2f), coin(0.0f, 1.0f);
    ask();
    for (int i = 0; i < 3000; ++i) {
        if (!gate->showing()) ask();
        drive.down(x(rng), y(rng));
        drive.wait(coin(rng) < 0.1f ? longPress(rng) : shortPress(rng));
        drive.up();
        drive.wait(gap(rng));
    }
    int reachedKeys = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (!gate->showing()) ask();
        if (gate->stage == "wrong") run("wait 2");
        if (!gate->showing()) ask();
        testing::holdGateCircle(engine(), drive, 2.1f);
        if (gate->stage != "numbers") continue;
        ++reachedKeys;
        while (gate->stage == "numbers") {
            drive.press("ParentalGate/Gate/Panel/Keypad/Key" + std::to_string(rng() % 10));
        }
    }
    EXPECT_GT(reachedKeys, 50);
    EXPECT_EQ(gate->passes, 0);
    EXPECT_FALSE(opened());
    EXPECT_EQ(scene(), "1.MainScene") << "nothing behind the gate was touched either";
}

}  // namespace
}  // namespace td
