// The trampoline on the game's own scene: the child bounces under physics, a bounce counts once
// per flight and only from above, every bounce rises as high as the last, nothing falls through
// at any tick rate, ten bounces win, a fall before the win offers the retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/character_selection_scene.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "scenes/playground/trampoline_characters.h"
#include "scenes/playground/trampoline_collider.h"
#include "scenes/playground/trampoline_scene.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

class Trampoline : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("9.2.TrampolineScene", "");
        CharacterSelectionScene::selectedCharacterNumber = 1;
        run("load 9.2.TrampolineScene\nwait 0.02");
        game = script<TrampolineScene>("TrampolineScene");
        ASSERT_NE(game, nullptr);
        mat = game->trampolineObject.get();
        kid = game->currentCharacterFront.get();
        ASSERT_TRUE(mat && kid);
        counter = mat->script<TrampolineCollider>();
        jumper = kid->script<trampoline_characters>();
        ASSERT_TRUE(counter && jumper);
    }
    float fill() { return game->loadingBarFill->image->fillAmount; }
    Rect bounds(const Object& o) {
        Rect r;
        o.colliderBounds(r);
        return r;
    }
    // The finger holds the trampoline and keeps it under the child, one move a tick.
    void catchFor(float seconds) {
        if (!game->held()) drive.down(mat->position());
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) drive.move(Vec2{kid->position().x, mat->position().y});
    }
    // One tick of `step` seconds, with the trampoline pushed under the child as a drag would.
    void followTick(float step) {
        physics::movePosition(*mat, {std::clamp(kid->position().x, TrampolineScene::kMinX, TrampolineScene::kMaxX), TrampolineScene::kY});
        engine().tick(step);
    }

    TrampolineScene* game = nullptr;
    Object* mat = nullptr;
    Object* kid = nullptr;
    TrampolineCollider* counter = nullptr;
    trampoline_characters* jumper = nullptr;
};

TEST_F(Trampoline, TheChosenChildDropsOntoTheTrampolineAndTheStretchedMatOutlastsTheContactByAFifth) {
    EXPECT_TRUE(kid->activeSelf());
    EXPECT_EQ(kid->tag, "Character");
    EXPECT_TRUE(game->hintShowing());
    int ticks = 0;
    while (counter->bounces == 0 && ticks++ < 120) app->tick();
    ASSERT_EQ(counter->bounces, 1) << "the child never landed";
    EXPECT_EQ(mat->sprite->image, "art/playground/trampoline_stretched.svg");
    EXPECT_EQ(played("bounce"), 1);
    EXPECT_EQ(played("ooiiooii"), 1);
    EXPECT_EQ(played("air"), 1);
    EXPECT_NE(kid->animator->state, "Trampoline_Fly") << "a jump of the list plays";
    EXPECT_NEAR(fill(), 0.1f, 1e-6);
    // Off the mat: the stretched frame stays 0.2 s longer.
    while (!physics::touching(*mat).empty() && ticks++ < 200) app->tick();
    drive.wait(0.15f);
    EXPECT_EQ(mat->sprite->image, "art/playground/trampoline_stretched.svg");
    drive.wait(0.1f);
    EXPECT_EQ(mat->sprite->image, "art/playground/trampoline_rest.svg");
}

TEST_F(Trampoline, DraggingMovesTheTrampolineByPhysicsAlongTheBottomAndStopsAtBothEnds) {
    drive.down(mat->position());
    EXPECT_EQ(played("buttonClick"), 1);
    EXPECT_FALSE(game->hintShowing());
    drive.drag(mat->position(), Vec2{4.0f, 2.0f}, 0.5f);
    drive.down(Vec2{4.0f, TrampolineScene::kY});
    EXPECT_NEAR(mat->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(mat->position().y, TrampolineScene::kY, 1e-4);
    // Moved by its body, not placed: it has the speed of the finger while it follows.
    drive.move(Vec2{5.0f, TrampolineScene::kY});
    EXPECT_NEAR(mat->position().x, 5.0f, 1e-3);
    for (int i = 0; i < 10; ++i) drive.move(Vec2{40.0f, -9.0f});
    EXPECT_NEAR(mat->position().x, TrampolineScene::kMaxX, 1e-3);
    EXPECT_NEAR(mat->position().y, TrampolineScene::kY, 1e-4);
    for (int i = 0; i < 10; ++i) drive.move(Vec2{-40.0f, 5.0f});
    EXPECT_NEAR(mat->position().x, TrampolineScene::kMinX, 1e-3);
    drive.up();
    drive.wait(0.2f);
    EXPECT_NEAR(mat->position().x, TrampolineScene::kMinX, 1e-3) << "it stays where it was let go";
    EXPECT_FALSE(game->drag().stop);
}

TEST_F(Trampoline, TenBouncesCaughtWhileDraggingFillTheBarAndWinAndAFallAfterTheWinOffersNoRetry) {
    for (int i = 0; i < 80 && counter->bounces < 9; ++i) catchFor(0.25f);
    ASSERT_EQ(counter->bounces, 9);
    EXPECT_FALSE(game->isWin);
    EXPECT_FALSE(game->nextButton->activeSelf());
    for (int i = 0; i < 12 && counter->bounces < 10; ++i) catchFor(0.25f);
    ASSERT_EQ(counter->bounces, 10);
    EXPECT_EQ(fill(), 1.0f) << "ten steps of 0.1 end full";
    EXPECT_TRUE(game->isWin);
    EXPECT_TRUE(game->nextButton->activeSelf());
    EXPECT_FALSE(game->refreshButton->activeSelf());

    // Let go and move the trampoline away: the child lands on the grass, and nothing asks to retry.
    drive.up();
    const float away = kid->position().x > 1.3f ? TrampolineScene::kMinX : TrampolineScene::kMaxX;
    drive.down(mat->position());
    drive.move(Vec2{away, TrampolineScene::kY});
    drive.move(Vec2{away, TrampolineScene::kY});
    drive.up();
    drive.wait(3);
    EXPECT_LT(bounds(*kid).min.y, bounds(*mat).max.y - 1) << "the child did not come down on the grass";
    EXPECT_FALSE(game->refreshButton->activeSelf());
    EXPECT_EQ(fill(), 1.0f);
}

TEST_F(Trampoline, AFallBeforeTheWinOffersTheRetryAndASweepFromTheSideIsNoBounce) {
    // The trampoline waits at the far end; the child drops onto the grass.
    drive.down(mat->position());
    drive.move(Vec2{TrampolineScene::kMaxX, TrampolineScene::kY});
    drive.move(Vec2{TrampolineScene::kMaxX, TrampolineScene::kY});
    drive.up();
    drive.wait(1.5f);
    EXPECT_EQ(counter->bounces, 0);
    EXPECT_TRUE(game->refreshButton->activeSelf());
    // Swept into the standing child from the side, the trampoline (a body moved by physics, not
    // placed) pushes it along, but counts nothing.
    const float stood = kid->position().x;
    drive.down(mat->position());
    drive.drag(Vec2{mat->position().x, mat->position().y}, Vec2{TrampolineScene::kMinX, TrampolineScene::kY}, 1.5f);
    drive.wait(1);
    EXPECT_EQ(counter->bounces, 0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_LT(kid->position().x, stood - 3) << "the trampoline went through the child";
    // Pushed along, it stays in view even on the narrowest screen (4:3).
    Object* cam = game->drag().myCamera.get();
    EXPECT_GE(bounds(*kid).min.x, cam->position().x - cam->camera->size * 4 / 3) << "pushed out of view";
}

TEST_F(Trampoline, ASecondTouchInTheSameLandingIsNoSecondBounceAndAChildLeftStandingIsSentUpAgain) {
    int ticks = 0;
    while (counter->bounces == 0 && ticks++ < 120) app->tick();
    ASSERT_EQ(counter->bounces, 1);
    // Thrown straight back down before it has risen clear, the child meets the mat again.
    app->tick();
    physics::setVelocity(*kid, {0, -8});
    for (int i = 0; i < 10; ++i) app->tick();
    EXPECT_EQ(counter->bounces, 1);
    EXPECT_NEAR(fill(), 0.1f, 1e-6);
    // It does not stay standing there: it goes up again, and the next landing counts.
    while (counter->bounces == 1 && ticks++ < 400) app->tick();
    EXPECT_EQ(counter->bounces, 2);
    EXPECT_NEAR(fill(), 0.2f, 1e-6);
}

TEST_F(Trampoline, EveryBounceRisesAsHighAsTheFirstOverTwentyBouncesAndStaysInView) {
    std::vector<float> tops;
    float lastVy = 0, left = 1e9f, right = -1e9f;
    drive.down(mat->position());
    for (int t = 0; t < 60 * 40 && tops.size() < 20; ++t) {
        drive.move(Vec2{kid->position().x, mat->position().y});
        const float vy = physics::velocity(*kid).y;
        if (lastVy > 0 && vy <= 0) tops.push_back(kid->position().y);
        lastVy = vy;
        left = std::min(left, bounds(*kid).min.x);
        right = std::max(right, bounds(*kid).max.x);
    }
    ASSERT_EQ(tops.size(), 20u);
    EXPECT_GE(counter->bounces, 20);
    const auto [lo, hi] = std::minmax_element(tops.begin(), tops.end());
    EXPECT_LT(*hi - *lo, 0.05f) << "the bounces do not keep one height";
    Object* cam = game->drag().myCamera.get();
    const Vec3 c = cam->position();
    const float size = cam->camera->size;
    EXPECT_LT(*hi + kid->lossyScale().y * 2.1f, c.y + size) << "the child's head leaves the view";
    EXPECT_GE(left, c.x - size * 4 / 3);
    EXPECT_LE(right, c.x + size * 4 / 3);
}

struct RateCase : testing::NamedCase {
    float hz;
};

class TrampolineRates : public Trampoline, public ::testing::WithParamInterface<RateCase> {};

TEST_P(TrampolineRates, NothingFallsThroughTheMatWhileItFollowsTheChild) {
    const float step = 1.0f / GetParam().hz;
    int below = 0;
    for (int t = 0, n = static_cast<int>(20.0f / step); t < n; ++t) {
        followTick(step);
        const Rect k = bounds(*kid), m = bounds(*mat);
        // Over the mat, the child's underside never sinks into it.
        if (k.max.x > m.min.x && k.min.x < m.max.x && k.min.y < m.max.y - 0.3f) ++below;
    }
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(game->refreshButton->activeSelf()) << "the child reached the grass";
    EXPECT_GE(counter->bounces, 12);
}

INSTANTIATE_TEST_SUITE_P(Ticks, TrampolineRates, ::testing::Values(RateCase{"At30Hz", 30}, RateCase{"At60Hz", 60}, RateCase{"At120Hz", 120}),
                         testing::CaseName{});

}  // namespace
}  // namespace td
