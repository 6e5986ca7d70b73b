// The outline game on the game's own scene: each object goes only onto its own outline, the
// match happens under the finger, and "all done" comes once, after the last bounce.
#include <gtest/gtest.h>

#include "scenes/school/mini_game_1.h"
#include "support/game.h"

namespace td {
namespace {

class OutlineGame : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.1.MiniGame_1", "");
        app->tick();
        game = script<MiniGame_1>("MiniGame_1");
        ASSERT_NE(game, nullptr);
    }
    Object* object(const std::string& name) { return find("Objects/" + name); }
    Object* outline(const std::string& name) { return find("Outlines/" + name + "Outline"); }
    // Carries the object onto the outline; the finger is still down at the end.
    void carry(Object* item, Object* target) {
        drive.down(item->position());
        drive.move(Vec3::lerp(item->position(), target->position(), 0.5f));
        drive.move(target->position());
    }
    void place(const std::string& name) {
        carry(object(name), outline(name));
        drive.up();
    }
    MiniGame_1* game = nullptr;
};

TEST_F(OutlineGame, AnObjectOverAnotherOutlineIsNotTakenAndSpringsHomeWithASoftSound) {
    Object* apple = object("apple");
    const Vec3 home = apple->position();
    const int order = apple->sprite->order;
    drive.down(home);
    drive.expectPlayed("apple");
    drive.move(outline("star")->position());
    EXPECT_EQ(apple->parent()->name, "Objects") << "not taken by the star's outline";
    EXPECT_EQ(apple->sprite->order, order + 100);
    EXPECT_EQ(played("wrong"), 0) << "passing over says nothing";
    drive.up();
    EXPECT_EQ(apple->position(), home);
    EXPECT_EQ(apple->sprite->order, order);
    EXPECT_EQ(played("wrong"), 1);
    EXPECT_EQ(game->arrayOfObjects.size(), 5u);
    // Let go over the empty table: home again, quietly.
    drive.drag(home, home + Vec3{0.5f, 0.3f, 0}, 0.2f);
    EXPECT_EQ(apple->position(), home);
    EXPECT_EQ(played("wrong"), 1);
}

TEST_F(OutlineGame, TheMatchHappensUnderTheFingerAndThePlacedObjectSitsOnItsOutlineAtItsOwnOrder) {
    Object* car = object("car");
    Object* shape = outline("car");
    const int order = car->sprite->order;
    const Vec3 size = shape->localScale;
    carry(car, shape);
    // Still held down: already placed, out of the lists, the next object free to take.
    EXPECT_EQ(car->parent(), shape);
    EXPECT_EQ(car->localPosition, Vec3(0, 0, 0));
    EXPECT_EQ(car->sprite->order, order);
    EXPECT_EQ(game->arrayOfObjects.size(), 4u);
    EXPECT_EQ(game->arrayOfObjectsOutline.size(), 4u);
    EXPECT_FALSE(game->drag().stop);
    EXPECT_TRUE(cheered());
    drive.up();
    EXPECT_EQ(car->parent(), shape);
    // The outline bounces twice, then settles back to its own size with the burst.
    drive.wait(0.35f);
    EXPECT_GT(shape->localScale.x, size.x + 0.05f);
    drive.wait(1.15f);
    EXPECT_NEAR(shape->localScale.x, size.x, 1e-4);
    drive.expectPlayed("hitPSEffect");
    // A placed object cannot be picked up again.
    drive.down(car->position());
    EXPECT_FALSE(game->held());
    drive.up();
}

TEST_F(OutlineGame, TheNextButtonShowsOnceAfterTheLastBounceEvenWhenBouncesOverlap) {
    Object* next = find("Canvas/nextButton");
    for (const char* name : {"umbrella", "fish", "apple"}) {
        place(name);
        drive.wait(1.3f);
    }
    // Two quick ones: the star's bounce ends while the car's still runs, with both lists empty.
    place("star");
    drive.wait(0.3f);
    place("car");
    drive.wait(0.75f);
    EXPECT_TRUE(game->arrayOfObjectsOutline.empty());
    EXPECT_FALSE(next->activeSelf()) << "the star's bounce is over, the car's is not";
    drive.wait(0.3f);
    EXPECT_TRUE(next->activeSelf());
    // And every object sits in its own outline.
    for (std::string name : {"apple", "star", "car", "fish", "umbrella"})
        EXPECT_TRUE(engine().scenes.current()->find("Outlines/" + name + "Outline/" + name)) << name;
}

}  // namespace
}  // namespace td
