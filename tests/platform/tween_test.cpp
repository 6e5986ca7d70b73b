/*
 * Steps tweens by hand through a scene's tween manager and checks the values, callbacks and
 * handles that result. Most cases build on one fixture: an object under a moved parent, and a
 * helper that turns seconds into fixed updates, so no wall clock is involved. One table covers the
 * kinds of tween with their loops and easing, another the bare curves; single tests then cover
 * shakes, delays, kills, destroyed targets and callbacks that change the list being walked. The
 * last test ticks a whole engine instead, because a routine waiting on a tween needs the routine
 * manager to run as well.
 */
#include <gtest/gtest.h>

#include "support/cases.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_await.h"

namespace td {
namespace {

constexpr float kStep = 0.05f;  // a step that lands exactly on the times the cases ask about

// An object under a moved parent, so world and local values differ.
struct TweenFixture : ::testing::Test {
    Engine engine;
    Scene scene{"tweens"};
    Object* parent = nullptr;
    // Both pointers are borrowed from the scene's tree and are not deleted here. A test that
    // destroys obj must not touch it afterwards.
    Object* obj = nullptr;

    TweenFixture() {
        // A fixed seed makes anything drawn from engine.random repeat from run to run, so a
        // failure can be reproduced.
        engine.random.seed(1);
        parent = scene.root().createChild("parent");
        parent->localPosition = {10, 0, 0};
        obj = parent->createChild("item");
        obj->localPosition = {1, 2, 0};
    }
    TweenManager& tweens() { return scene.tweens(); }
    // Runs the tweens for `seconds` of game time in steps of `dt`.
    void run(float seconds, float dt = kStep) {
        // Rounds rather than truncates: a float quotient such as 0.5 / 0.05 may land just below
        // 10, and a cast alone would then lose a step. Less than half a step of time runs nothing.
        int steps = static_cast<int>(std::lround(seconds / dt));
        // Game time and real time advance together here; a case that needs them apart calls update
        // itself.
        for (int i = 0; i < steps; ++i) tweens().update(dt, dt);
    }
};

// --- every kind, with loops and easing: the value read back at chosen times ------------------------
struct KindCase {
    // Serves as the test's name suffix as well as its printed form, so it must be unique and free
    // of spaces, or gtest rejects the suite.
    std::string name;
    std::function<void(Object&)> setup;                 // parts and start values
    // The sink is for tweens that hand their value to a callback instead of changing the object.
    // It points at a local of the test body, so it is good only while that body runs.
    std::function<TweenRef(Object&, float* sink)> make;  // the tween under test
    std::function<float(const Object&, float sink)> read;
    // Times must ascend, as the test runs just the difference from one to the next, and should be
    // multiples of kStep.
    std::vector<std::pair<float, float>> expect;  // (time since creation, value)
};

std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.name; }

// Adds WithParamInterface to the fixture instead of using TestWithParam, which would bring in a
// second Test base.
class TweenKinds : public TweenFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKinds, ValueAtTime) {
    const KindCase& c = GetParam();
    // Setup has to come before make: a fade, for one, is refused when the object has nothing to
    // fade.
    if (c.setup) c.setup(*obj);
    float sink = 0;
    TweenRef t = c.make(*obj, &sink);
    ASSERT_TRUE(t.isActive());
    float now = 0;
    for (auto [time, value] : c.expect) {
        // Time goes on from the last check instead of starting over: for 0.25, 1.25 and 2 s this
        // runs 5, 20 and 15 steps.
        run(time - now);
        now = time;
        EXPECT_NEAR(c.read(*obj, sink), value, 1e-3f) << "at " << time << " s";
    }
}

float worldX(const Object& o, float) { return o.position().x; }
float worldY(const Object& o, float) { return o.position().y; }
float localX(const Object& o, float) { return o.localPosition.x; }
float angleZ(const Object& o, float) { return o.localEuler.z; }
void withSprite(Object& o) { o.sprite = std::make_unique<Sprite>(); }
void withImage(Object& o) {
    o.image = std::make_unique<Image>();
    // Starting empty lets FillIsClamped show what is clamped. The end 2 becomes 1, so halfway
    // reads 0.5; clamping only the result of a run from 0 to 2 would already read 1 there.
    o.image->fillAmount = 0;
}
// Just short of a full turn, to tell two behaviours apart. rotateLocal to 10 covers 20 degrees and
// reads 0 midway, as if run from -10. rotateBy adds without wrapping: 360 degrees over 2 s give
// 350 + 180 = 530 after 1 s.
void angleAt350(Object& o) { o.localEuler.z = 350; }

// World x starts at 11 (parent at 10, local 1); y at 2.
const KindCase kKindCases[] = {
    {"MoveWorldLinear", nullptr, [](Object& o, float*) { return tween::move(o, {13, 2, 0}, 1).ease(Ease::Linear); },
     worldX, {{0.5f, 12}, {1, 13}, {1.5f, 13}}},
    {"MoveLocal", nullptr, [](Object& o, float*) { return tween::moveLocal(o, {3, 2, 0}, 1).ease(Ease::Linear); },
     localX, {{0.5f, 2}, {1, 3}}},
    {"MoveYDefaultEaseIsOutQuad", nullptr, [](Object& o, float*) { return tween::moveY(o, 4, 1); }, worldY,
     {{0.5f, 3.5f}, {1, 4}}},
    {"MoveYLeavesX", nullptr, [](Object& o, float*) { return tween::moveY(o, 4, 1); }, worldX, {{0.5f, 11}}},
    {"LoopsRestart", nullptr,
     [](Object& o, float*) { return tween::move(o, {13, 2, 0}, 1).ease(Ease::Linear).loops(2); }, worldX,
     {{0.5f, 12}, {1.5f, 12}, {2, 13}, {3, 13}}},
    {"LoopsIncremental", nullptr,
     [](Object& o, float*) {
         // Each loop starts where the last one ended, so x goes 11 to 13 to 15 to 17. At 1.5 s it
         // is halfway through the second loop, at 14, and after the third it rests at 17.
         return tween::move(o, {13, 2, 0}, 1).ease(Ease::Linear).loops(3, LoopType::Incremental);
     },
     worldX, {{0.5f, 12}, {1.5f, 14}, {3, 17}, {4, 17}}},
    {"LoopsYoyo", nullptr,
     [](Object& o, float*) { return tween::move(o, {13, 2, 0}, 1).ease(Ease::Linear).loops(2, LoopType::Yoyo); },
     worldX, {{0.25f, 11.5f}, {1.25f, 12.5f}, {2, 11}}},
    {"LoopsYoyoEasedBackwards", nullptr,
     [](Object& o, float*) { return tween::move(o, {13, 2, 0}, 1).ease(Ease::InQuad).loops(2, LoopType::Yoyo); },
     worldX, {{0.25f, 11.125f}, {1.25f, 12.125f}}},  // the way back is the way there, rewound
    {"EaseOutBackOvershoots", nullptr,
     [](Object& o, float*) { return tween::move(o, {13, 2, 0}, 1).ease(Ease::OutBack); }, worldX,
     {{0.5f, 11 + 2 * 1.0877f}, {1, 13}}},
    {"JumpRisesByPowerMidway", nullptr,
     [](Object& o, float*) { return tween::jump(o, {13, 2, 0}, 1, 1, 1).ease(Ease::Linear); }, worldY,
     {{0.5f, 3}, {1, 2}}},
    {"JumpTravelsWithEase", nullptr,
     [](Object& o, float*) { return tween::jump(o, {13, 2, 0}, 1, 1, 1).ease(Ease::Linear); }, worldX,
     {{0.5f, 12}, {1, 13}}},
    {"JumpTwiceNegativeDips", nullptr,
     [](Object& o, float*) { return tween::jump(o, {13, 2, 0}, -1, 2, 1).ease(Ease::Linear); }, worldY,
     {{0.25f, 1}, {0.5f, 2}, {0.75f, 1}, {1, 2}}},
    {"JumpLocal", nullptr,
     [](Object& o, float*) { return tween::jumpLocal(o, {3, 2, 0}, 2, 1, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.localPosition.y; }, {{0.5f, 4}, {1, 2}}},
    {"RotateTakesTheShortWay", angleAt350,
     [](Object& o, float*) { return tween::rotateLocal(o, 10, 1).ease(Ease::Linear); }, angleZ,
     {{0.5f, 0}, {1, 10}}},
    {"RotateWorldUnderTurnedParent",
     [](Object& o) { o.parent()->localEuler.z = 30; },
     [](Object& o, float*) { return tween::rotate(o, 90, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.eulerAngles().z; }, {{0.5f, 60}, {1, 90}}},
    {"RotateByAddsFromWhereItIs", angleAt350,
     [](Object& o, float*) { return tween::rotateBy(o, 360, 2).ease(Ease::Linear).loops(-1, LoopType::Incremental); },
     angleZ, {{1, 530}, {2, 710}, {3, 890}}},
    {"ScaleUniform", nullptr, [](Object& o, float*) { return tween::scale(o, 2, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.localScale.z; }, {{0.5f, 1.5f}}},
    {"ScaleYOnly", nullptr, [](Object& o, float*) { return tween::scaleY(o, 3, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.localScale.x * 10 + o.localScale.y; }, {{0.5f, 12}, {1, 13}}},
    {"ShakeEndsWhereItStarted", nullptr, [](Object& o, float*) { return tween::shakePosition(o, 1, 0.5f); },
     localX, {{1, 1}}},
    {"ShakeRotationEndsWhereItStarted", angleAt350,
     [](Object& o, float*) { return tween::shakeRotation(o, 1, 20, 8, 45, false); }, angleZ, {{1, 350}}},
    {"SpriteColor", withSprite,
     [](Object& o, float*) { return tween::color(o, {0, 0, 0, 0}, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.sprite->color.r + o.sprite->color.a; }, {{0.5f, 1}, {1, 0}}},
    {"SpriteFadeKeepsRgb", withSprite, [](Object& o, float*) { return tween::fade(o, 0, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.sprite->color.r * 10 + o.sprite->color.a; }, {{0.5f, 10.5f}}},
    {"ImageFade", withImage, [](Object& o, float*) { return tween::fade(o, 0, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.image->color.a; }, {{0.5f, 0.5f}}},
    {"TextColor", [](Object& o) { o.text = std::make_unique<Text>(); },
     [](Object& o, float*) { return tween::color(o, {1, 0, 1, 1}, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.text->color.g; }, {{0.5f, 0.5f}}},
    {"FillIsClamped", withImage, [](Object& o, float*) { return tween::fill(o, 2, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.image->fillAmount; }, {{0.5f, 0.5f}, {1, 1}}},
    {"Volume", [](Object& o) { o.audio = std::make_unique<AudioSource>(); },
     [](Object& o, float*) { return tween::volume(o, 0, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.audio->volume; }, {{0.5f, 0.5f}, {1, 0}}},
    {"CameraSize", [](Object& o) { o.camera = std::make_unique<Camera>(); },
     [](Object& o, float*) { return tween::cameraSize(o, 3, 1).ease(Ease::Linear); },
     [](const Object& o, float) { return o.camera->size; }, {{0.5f, 4}}},
    {"PlainValue", nullptr,
     [](Object& o, float* sink) {
         // The second loop begins at 10 again, hence 15 at both 0.5 s and 1.5 s, and the value
         // stays at 20 once the loops are used up.
         return tween::value(o, 10, 20, 1, [sink](float v) { *sink = v; }).ease(Ease::Linear).loops(2);
     },
     [](const Object&, float sink) { return sink; }, {{0.5f, 15}, {1.5f, 15}, {2, 20}}},
};
INSTANTIATE_TEST_SUITE_P(All, TweenKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return info.param.name; });

// --- standard curves at their midpoint ------------------------------------------------------------
struct EaseCase : testing::NamedCase {
    Ease ease;
    // Value at progress 0.5. It may leave the range 0 to 1, as the Back curves do. An Out curve
    // mirrors its In curve, so their midpoints add up to 1: 0.25 and 0.75 for Quad, -0.0877 and
    // 1.0877 for Back.
    float mid;
};
class Easing : public ::testing::TestWithParam<EaseCase> {};
TEST_P(Easing, EndsFixedAndStandardMidpoint) {
    const Ease ease = GetParam().ease;
    const float mid = GetParam().mid;
    // The tight tolerance matters for InExpo: its usual formula, 2^(10t - 10), gives about 0.00098
    // at 0 and would fail, so the ends have to be exact.
    EXPECT_NEAR(easeValue(ease, 0), 0, 1e-5f);
    EXPECT_NEAR(easeValue(ease, 1), 1, 1e-5f);
    // Looser than the checks at the ends because the table rounds some midpoints to five decimals.
    EXPECT_NEAR(easeValue(ease, 0.5f), mid, 1e-4f);
    EXPECT_NEAR(easeValue(ease, 2), 1, 1e-5f);  // progress past the end is clamped
}
INSTANTIATE_TEST_SUITE_P(
    Curves, Easing,
    ::testing::Values(EaseCase{{"Linear"}, Ease::Linear, 0.5f}, EaseCase{{"InQuad"}, Ease::InQuad, 0.25f}, EaseCase{{"OutQuad"}, Ease::OutQuad, 0.75f},
                      EaseCase{{"InOutQuad"}, Ease::InOutQuad, 0.5f}, EaseCase{{"InCubic"}, Ease::InCubic, 0.125f},
                      EaseCase{{"OutCubic"}, Ease::OutCubic, 0.875f}, EaseCase{{"InOutCubic"}, Ease::InOutCubic, 0.5f},
                      EaseCase{{"InSine"}, Ease::InSine, 0.29289f}, EaseCase{{"OutSine"}, Ease::OutSine, 0.70711f},
                      EaseCase{{"InOutSine"}, Ease::InOutSine, 0.5f}, EaseCase{{"InBack"}, Ease::InBack, -0.08770f},
                      EaseCase{{"OutBack"}, Ease::OutBack, 1.08770f}, EaseCase{{"InOutBack"}, Ease::InOutBack, 0.5f},
                      EaseCase{{"OutBounce"}, Ease::OutBounce, 0.765625f}, EaseCase{{"OutElastic"}, Ease::OutElastic, 1.015625f},
                      EaseCase{{"InExpo"}, Ease::InExpo, 0.03125f}, EaseCase{{"InOutBounce"}, Ease::InOutBounce, 0.5f}),
    testing::CaseName{});

// --- shakes -----------------------------------------------------------------------------------------
TEST_F(TweenFixture, ShakeStaysWithinStrengthAndOnItsAxes) {
    for (bool fadeOut : {true, false}) {
        // Puts the start back for the second pass, so a shake that failed to return in the first
        // cannot skew it.
        obj->localPosition = {1, 2, 0};
        tween::shakePosition(*obj, 1, Vec3{0, 0.5f, 0}, 8, 45, fadeOut).ease(Ease::Linear);
        float most = 0;
        // 20 steps of 0.05 s cover the full second, so the last sample is taken with the shake
        // over.
        for (int i = 0; i < 20; ++i) {
            run(kStep);
            EXPECT_FLOAT_EQ(obj->localPosition.x, 1);  // no strength on x: never moves
            most = std::max(most, std::fabs(obj->localPosition.y - 2));
        }
        // Without a lower bound, a shake that never moved the object would pass every other check
        // here.
        EXPECT_GT(most, 0.05f);
        EXPECT_LE(most, 0.5f + 1e-4f);
        // Exact equality, and with fadeOut off too: the end puts the start position back instead
        // of leaving the last offset.
        EXPECT_EQ(obj->localPosition, (Vec3{1, 2, 0}));
    }
}

// --- timing and callbacks ---------------------------------------------------------------------------
TEST_F(TweenFixture, DelayThenStartOnceWithValuesReadAtStart) {
    int starts = 0;
    tween::moveLocal(*obj, {5, 2, 0}, 1).ease(Ease::Linear).delay(0.2f).onStart([&] { ++starts; });
    // Three runs of 0.1, 0.05 and 0.05 s add up to the 0.2 s delay, so the start falls on the last
    // step of the third and not before.
    run(0.1f);
    obj->localPosition = {3, 2, 0};  // moved during the delay: the tween goes on from here
    run(0.05f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(obj->localPosition.x, 3);
    run(0.05f);
    EXPECT_EQ(starts, 1);
    run(0.5f);
    // Halfway from 3 to 5. Had the start value been read at creation, halfway from 1 to 5 would
    // give 3.
    EXPECT_NEAR(obj->localPosition.x, 4, 1e-4f);
    run(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, CompletesOnceAndNeverWhenKilled) {
    // Both counters run through the whole test, so done is a running total: 1 after the first
    // tween, still 1 after the kill, 2 at the end.
    int done = 0, loopsSeen = 0;
    TweenRef a = tween::moveX(*obj, 12, 0.5f).loops(4).onLoop([&] { ++loopsSeen; }).onComplete([&] { ++done; });
    // Four loops of 0.5 s need 2 s; the spare second would show a late or repeated callback. The
    // last loop counts as a loop as well as the completion.
    run(3);
    EXPECT_EQ(loopsSeen, 4);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(a.isActive());
    a.complete();  // ended handles are inert
    EXPECT_EQ(done, 1);

    TweenRef b = tween::moveX(*obj, 20, 1).onComplete([&] { ++done; });
    run(0.5f);
    b.kill();
    run(1);
    EXPECT_EQ(done, 1);
    EXPECT_LT(obj->position().x, 20);

    // Killing with complete jumps to the end and reports it; endless tweens never report.
    tween::moveX(*obj, 30, 1).onComplete([&] { ++done; });
    // An endless tween has no last loop to complete, yet it still jumps to its end value of 3. If
    // it reported too, done would reach 3 below.
    tween::scale(*obj, 3, 1).loops(-1).onComplete([&] { ++done; });
    run(0.1f);
    tween::kill(*obj, true);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(obj->position().x, 30);
    EXPECT_FLOAT_EQ(obj->localScale.x, 3);
    EXPECT_FALSE(tween::isTweening(*obj));
}

TEST_F(TweenFixture, ZeroLengthTweensSetTheEndAtOnce) {
    int done = 0, loopsSeen = 0;
    tween::moveLocalX(*obj, 5, 0).onComplete([&] { ++done; });
    // An endless loop of no length could never use up a step's time, so the count per update has
    // to be bounded. Three updates turn 3 x 90 = 270 degrees, which also shows that creation
    // itself runs no loop.
    tween::rotateBy(*obj, 90, 0).loops(-1, LoopType::Incremental).onLoop([&] { ++loopsSeen; });
    run(kStep * 3);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(obj->localPosition.x, 5);
    EXPECT_EQ(loopsSeen, 3);  // one loop per step, however long the step
    EXPECT_FLOAT_EQ(obj->localEuler.z, 270);
}

TEST_F(TweenFixture, RealtimeTweensIgnoreGameSpeed) {
    TweenRef game = tween::moveLocalX(*obj, 5, 1);
    TweenRef real = tween::moveLocalY(*obj, 5, 1).realtime();
    // Passes game time first and real time second. With a game delta of 0 the first tween stays
    // active at exactly its start value, while the second gets its whole second.
    for (int i = 0; i < 30; ++i) tweens().update(0, 1.0f / 30);  // paused game, a second of real time
    EXPECT_TRUE(game.isActive());
    EXPECT_FLOAT_EQ(obj->localPosition.x, 1);
    EXPECT_FALSE(real.isActive());
    EXPECT_FLOAT_EQ(obj->localPosition.y, 5);
}

TEST_F(TweenFixture, TargetDestroyedMidTweenEndsQuietly) {
    int calls = 0;
    auto count = [&] { ++calls; };
    TweenRef t = tween::move(*obj, {20, 0, 0}, 1).onComplete(count);
    run(0.5f);
    // Added only now, so the steps already taken are not counted and any later call, step or
    // completion, shows up in calls.
    t.onStep(count);
    obj->destroy();
    // Flushing before the next update means the tween meets a target that is already gone. obj
    // dangles from here on.
    scene.flushDestroyed();
    run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.isActive());
    // The manager drops the tween altogether; it does not keep a dead entry waiting.
    EXPECT_EQ(tweens().count(), 0u);
    t.restart();  // all no-ops on a dead handle
    t.complete();
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenFixture, HandlesOutliveTheirScene) {
    // Declared outside the block so that it outlives the scene, and with it the manager its tween
    // ran in.
    TweenRef t;
    {
        Scene other("gone");
        Object* o = other.root().createChild("o");
        t = tween::moveX(*o, 3, 1);
        EXPECT_TRUE(t.isActive());
    }
    EXPECT_FALSE(t.isActive());
    // Nothing to assert: these calls only have to return without touching the destroyed manager.
    t.pause();
    t.kill(true);
}

TEST_F(TweenFixture, CallbacksMayChainAndKillThemselves) {
    // A completion that starts the next step: it reads its start where the first one ended.
    Object* other = scene.root().createChild("other");
    // Captured by reference and filled from inside the callback, so it must live as long as the
    // updates that may run it.
    TweenRef second;
    tween::moveLocalX(*obj, 3, 0.5f).onComplete([&] {
        second = tween::moveLocalX(*obj, 5, 0.5f).ease(Ease::Linear);
        tween::kill(*other);  // and kill tweens elsewhere while the list is being walked
    });
    // At 5 s long it cannot finish within this test, so only the kill in the callback can end it.
    TweenRef doomed = tween::moveX(*other, 9, 5);
    run(0.5f);
    EXPECT_TRUE(second.isActive());
    EXPECT_FALSE(doomed.isActive());
    run(0.25f);
    // The follow-up has had exactly 0.25 s: halfway from 3 to 5 is 4. The update that created it
    // did not advance it as well, or it would be a step ahead at 4.2.
    EXPECT_NEAR(obj->localPosition.x, 4, 1e-4f);

    // A step callback that kills its own tween: no completion, no crash.
    int completed = 0;
    TweenRef self;
    // The handle is declared first because its own callback captures it by reference and reads it
    // only once an update runs, after the assignment.
    self = tween::scale(*other, 2, 1).onStep([&] { self.kill(); }).onComplete([&] { ++completed; });
    // One that restarts itself from its loop callback, and one that clears the whole manager.
    int restarts = 0;
    TweenRef again;
    // Loop ends 1 and 2 restart the tween, which also sets its loop count back. End 3 then closes
    // the first of two loops and end 4 the second, so the counter stops at 4 after about 0.8 s.
    again = tween::moveLocalY(*other, 4, 0.2f).loops(2).onLoop([&] {
        if (++restarts < 3) again.restart();
    });
    run(2);
    EXPECT_FALSE(self.isActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(restarts, 4);  // two restarts, then both loops run out
    std::vector<std::string> lines;
    // setSink hands back the previous sink. It is restored before the ASSERT below, which leaves
    // the test on failure and would otherwise strand a sink that refers to the local lines.
    auto old = log::setSink([&](log::Level, std::string_view m) { lines.emplace_back(m); });
    EXPECT_TRUE(tween::fade(*obj, 0, 1).empty());  // nothing to fade: refused with a line, not a crash
    log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    // The message has to give the object's path, so that the refused call can be found in a real
    // scene.
    EXPECT_NE(lines[0].find("parent/item"), std::string::npos);
    // Empties the list in the middle of the update that walks it. The second of the two steps then
    // runs on an empty manager.
    tween::moveZ(*obj, 1, 1).onStep([&] { tweens().clear(); });
    run(0.1f);
    EXPECT_EQ(tweens().count(), 0u);
}

// The hint loop: the pointing hand taps from P1 towards P2 for ever; hidden it pauses, and a
// restart puts it back at P1 with its delay.
TEST_F(TweenFixture, PauseAndRestartAllTweensOfAnObject) {
    const Vec3 p1{1, 1, 0}, p2{1, 3, 0};
    Object* hand = scene.root().createChild("indicator");
    hand->setPosition(p1);
    tween::move(*hand, p2, 0.5f).loops(-1, LoopType::Restart);
    tween::scale(*hand, 2, 0.5f).delay(0.1f).loops(-1);
    // Two full loops and 0.2 s of the third, so the hand is strictly between the two points. A
    // multiple of 0.5 s would put it on an end and spoil the bounds below.
    run(1.2f);
    Vec3 frozen = hand->position();
    EXPECT_GT(frozen.y, p1.y);
    EXPECT_LT(frozen.y, p2.y);

    tween::pause(*hand);
    run(1);
    EXPECT_EQ(hand->position(), frozen);
    // Paused tweens still count as tweening; passing true asks for playing ones only.
    EXPECT_TRUE(tween::isTweening(*hand));
    EXPECT_FALSE(tween::isTweening(*hand, true));

    tween::restart(*hand);
    // Checked before any update: restart itself puts the start values back and also lifts the
    // pause.
    EXPECT_EQ(hand->position(), p1);
    EXPECT_EQ(hand->localScale, (Vec3{1, 1, 1}));
    EXPECT_TRUE(tween::isTweening(*hand, true));
    // Shorter than the 0.1 s delay, so the move is under way while the scale still waits.
    run(0.05f);
    EXPECT_GT(hand->position().y, p1.y);
    EXPECT_EQ(hand->localScale.x, 1);  // its delay counts again
    run(0.6f);
    EXPECT_GT(hand->localScale.x, 1);

    tween::pause(*hand);
    tween::play(*hand);
    Vec3 before = hand->position();
    // A tenth of a second, not a whole 0.5 s loop, which would bring the hand round to the same
    // spot and hide that play resumed it.
    run(0.1f);
    EXPECT_NE(hand->position(), before);
}

// --- routines ---------------------------------------------------------------------------------------
Routine awaitTween(TweenRef t, std::vector<int>* log) {
    log->push_back(0);
    co_await waitTween(t);
    log->push_back(1);
}

TEST(TweenAwait, RoutineResumesWhenTheTweenEndsOrDies) {
    Engine engine;
    engine.scenes.setScene(std::make_unique<Scene>("s"));
    Object* o = engine.scenes.current()->root().createChild("o");
    std::vector<int> ended, killed;
    // Belongs to the current scene, so the reference holds only as long as that scene is not
    // replaced.
    RoutineManager& routines = engine.scenes.current()->routines();
    routines.start(awaitTween(tween::moveX(*o, 1, 0.5f), &ended));
    TweenRef endless = tween::scale(*o, 2, 0.5f).loops(-1);
    routines.start(awaitTween(endless, &killed));
    // The 0.5 s tween ends on the 30th tick. After 29 the log holds just the 0 from before the
    // wait; the next tick both ends the tween and resumes the routine.
    for (int i = 0; i < 29; ++i) engine.tick();
    EXPECT_EQ(ended.size(), 1u);
    engine.tick();
    EXPECT_EQ(ended, (std::vector<int>{0, 1}));
    endless.kill();
    // The kill happens between ticks, so the waiting routine needs one more tick to notice it and
    // go on. A killed tween releases its waiter just as a finished one does.
    engine.tick();
    EXPECT_EQ(killed, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace td
