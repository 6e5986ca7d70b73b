// Fruit catching on the game's own scene: the basket's limits, catches and wrong things counted
// once each, the bar, and a scene that stays small however long the tree drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"
#include "scenes/school/mini_game_9.h"
#include "support/game.h"

namespace td {
namespace {

class FruitCatch : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.6.MiniGame_9", "");
        app->tick();
        game = script<MiniGame_9>("FruitCatch");
        ASSERT_NE(game, nullptr);
    }
    Object* bucket() { return find("Bucket"); }
    float bar() { return find("Canvas/Bar/Fill")->image->fillAmount; }
    bool handled(const Object* o) const {
        return std::any_of(handled_.begin(), handled_.end(), [o](const ObjRef& r) { return r.get() == o; });
    }
    // Ticks while taking away whatever else the tree drops, so only the things a test chose can
    // meet the basket.
    void settle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            for (auto& c : find("Fruits")->children())
                if (c->activeSelf() && !c->pendingDestroy() && !handled(c.get())) c->destroy();
            app->tick();
        }
    }
    // The next thing the tree drops that is (or is not) to be caught.
    Object* next(bool good) {
        for (int ticks = 0; ticks < 60 * 60; ++ticks) {
            for (auto& c : find("Fruits")->children())
                if (c->activeSelf() && !c->pendingDestroy() && !handled(c.get()) && (c->tag == MiniGame_9::kCatchTag) == good) {
                    handled_.push_back(c->ref());
                    return c.get();
                }
            settle(1.0f / 60.0f);
        }
        ADD_FAILURE() << "the tree dropped no " << (good ? "fruit" : "wrong thing");
        return nullptr;
    }
    // Drops the next thing straight onto the basket and lets it land.
    void dropOnBasket(bool good, float seconds = 1.6f) {
        Object* t = next(good);
        if (!t) return;
        t->setPosition({bucket()->position().x, -2.4f, 0});
        settle(seconds);
    }
    MiniGame_9* game = nullptr;
    std::vector<ObjRef> handled_;
};

TEST_F(FruitCatch, TheBasketSlidesOnlySidewaysWithinItsLimitsAndKeepsWhereItWasGrabbed) {
    EXPECT_EQ(bucket()->body->type, Body::Type::Kinematic) << "moved by physics, never teleported";
    const Vec3 home = bucket()->position();
    drive.down(home.x + 0.6f, home.y + 0.2f);  // off its middle
    EXPECT_NEAR(bucket()->position().x, home.x, 1e-3) << "no jump to the finger";
    drive.move(home.x + 1.6f, home.y + 2.0f);
    drive.wait(0.05f);
    EXPECT_NEAR(bucket()->position().x, home.x + 1.0f, 1e-2);
    EXPECT_NEAR(bucket()->position().y, home.y, 1e-3) << "only sideways";
    drive.move(-20, 0);
    drive.wait(0.05f);
    EXPECT_NEAR(bucket()->position().x, -MiniGame_9::kBucketHalfRange, 1e-2);
    drive.move(20, 0);
    drive.wait(0.05f);
    EXPECT_NEAR(bucket()->position().x, MiniGame_9::kBucketHalfRange, 1e-2);
    drive.up();
    drive.wait(0.3f);
    EXPECT_NEAR(bucket()->position().x, MiniGame_9::kBucketHalfRange, 1e-2) << "left where the finger let go";
    EXPECT_FALSE(game->drag().stop);
}

TEST_F(FruitCatch, TenNetCatchesFillTheBarAndEachWrongThingNeedsOneMore) {
    dropOnBasket(false);
    EXPECT_EQ(bar(), 0) << "never below empty";
    EXPECT_EQ(played("buttonClick"), 1);
    for (int i = 0; i < 3; ++i) dropOnBasket(true);
    EXPECT_NEAR(bar(), 0.3f, 1e-4);
    EXPECT_TRUE(cheered());
    dropOnBasket(false);
    EXPECT_NEAR(bar(), 0.2f, 1e-4);
    for (int i = 0; i < 7; ++i) dropOnBasket(true);
    EXPECT_NEAR(bar(), 0.9f, 1e-4);
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    dropOnBasket(true);
    EXPECT_EQ(bar(), 1.0f);
    EXPECT_TRUE(game->isWin);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    // Won: wrong things no longer lower the bar, and the tree keeps dropping.
    dropOnBasket(false);
    EXPECT_EQ(bar(), 1.0f);
    EXPECT_GT(game->fallingCount(), 0u);
}

TEST_F(FruitCatch, AWrongThingOnTheBasketCountsOnceAndFallsAway) {
    for (int i = 0; i < 4; ++i) dropOnBasket(true);
    Object* leaf = next(false);
    ASSERT_NE(leaf, nullptr);
    const ObjRef ref = leaf->ref();
    // Laid right on the rim, as if it had come to rest there.
    leaf->setPosition({bucket()->position().x, -2.85f, 0});
    settle(3.0f);
    EXPECT_NEAR(bar(), 0.3f, 1e-4) << "one tenth, however long it stays in contact";
    EXPECT_TRUE(!ref || ref->position().y < -2.9f) << "it does not stay on the basket";
}

TEST_F(FruitCatch, ACaughtFruitRidesInTheBasket) {
    dropOnBasket(true);
    Object* b = bucket();
    ASSERT_GT(b->childCount(), 2);
    Object* fruit = b->child(b->childCount() - 1);
    EXPECT_EQ(fruit->tag, MiniGame_9::kCatchTag);
    EXPECT_FALSE(fruit->body) << "no longer falling";
    EXPECT_FALSE(fruit->collider);
    const float offset = fruit->position().x - b->position().x;
    drive.drag(b->position(), b->position() + Vec3{-2, 0, 0}, 0.5f);
    settle(0.1f);
    EXPECT_NEAR(fruit->position().x - b->position().x, offset, 1e-3);
}

TEST_F(FruitCatch, TheSceneStaysSmallOverTenMinutesOfDropping) {
    Scene* s = engine().scenes.current();
    ASSERT_NE(s, nullptr);
    size_t most = 0;
    for (int minute = 0; minute < 10; ++minute) {
        app->advance(60.0f);
        most = std::max(most, s->physics().bodyCount());
        EXPECT_LE(game->fallingCount(), 6u) << "missed things are gone once below the screen";
        EXPECT_LE(static_cast<size_t>(bucket()->childCount()), 2u + static_cast<size_t>(game->keepCaught) + 2u);
    }
    EXPECT_LE(most, 12u);
    EXPECT_LE(find("Fruits")->childCount(), 10 + 6) << "the templates and the few in the air";
}

}  // namespace
}  // namespace td
