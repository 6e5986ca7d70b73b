// The bus puzzle on the game's own assets: parts placed in any order, the finished bus after the
// last bounce and only once, and the outline of a missed drop left unlit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "scenes/bus/bus_puzzle.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

const std::vector<std::string> kParts = {"RearBody", "Wheels", "Roof", "Door", "FrontBody"};

class Puzzle : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("bus_puzzle", "");
        run("wait 0.7");  // the screen uncovers
        for (const std::string& name : kParts) parts_[name] = find("Parts/" + name);
    }
    Bus_Puzzle& puzzle() { return *FlowTest::script<Bus_Puzzle>("Bus_Puzzle"); }
    Object& part(const std::string& name) { return *parts_.at(name).get(); }  // found once: placed parts move
    Object& outline(const std::string& name) { return *find("Outlines/" + name + "Outline"); }
    float busAlpha() { return find("full_bus")->sprite->color.a; }
    // Drags the part onto `to`, in a few moves; the snap happens on the way, the finger still down.
    void carry(const std::string& name, Vec2 to) {
        Object& p = part(name);
        const Vec2 from = p.position().xy();
        drive.down(from);
        for (int i = 1; i <= 6; ++i) drive.move(from + (to - from) * (static_cast<float>(i) / 6));
        drive.up();
    }
    void place(const std::string& name) { carry(name, outline(name).position().xy()); }
    // A part in place sits on its outline's origin, as the outline's child.
    bool placed(const std::string& name) { return part(name).parent() == &outline(name); }

private:
    std::map<std::string, ObjRef> parts_;
};

struct Order : testing::NamedCase {
    std::vector<int> parts;
};
class PuzzleOrder : public Puzzle, public ::testing::WithParamInterface<Order> {};

TEST_P(PuzzleOrder, PartsGoInInAnyOrderAndTheFinishedBusFadesInAfterTheLastBounce) {
    EXPECT_GT(played("puzzle_start"), 0);
    const auto& order = GetParam().parts;
    for (size_t k = 0; k < order.size(); ++k) {
        const std::string& name = kParts[static_cast<size_t>(order[k])];
        place(name);
        ASSERT_TRUE(placed(name)) << name;
        EXPECT_EQ(part(name).localPosition, (Vec3{0, 0, 0}));
        EXPECT_EQ(static_cast<int>(puzzle().arrayOfObjects.size()), static_cast<int>(kParts.size() - k - 1));
        if (k + 1 < order.size()) drive.wait(0.7f);
    }
    EXPECT_FLOAT_EQ(busAlpha(), 0);
    drive.wait(0.5f);
    EXPECT_FLOAT_EQ(busAlpha(), 0) << "the last bounce (2 x 0.3 s) is not over yet";
    EXPECT_FALSE(find("Canvas/nextButton")->activeSelf());
    drive.wait(0.2f);
    EXPECT_GT(busAlpha(), 0);
    EXPECT_TRUE(find("Canvas/nextButton")->activeSelf());
    drive.wait(1.5f);
    EXPECT_FLOAT_EQ(busAlpha(), 1);
    EXPECT_EQ(played("puzzle_done"), 1);
}
INSTANTIATE_TEST_SUITE_P(Orders, PuzzleOrder,
                         ::testing::Values(Order{{"AsListed"}, {0, 1, 2, 3, 4}}, Order{{"Backwards"}, {4, 3, 2, 1, 0}},
                                           Order{{"Mixed"}, {2, 0, 4, 1, 3}}),
                         testing::CaseName());

TEST_F(Puzzle, APartDroppedElsewhereGoesHomeAndLeavesItsOutlineUnlit) {
    Object& door = part("Door");
    const Vec3 home = door.position();
    const int order = door.sprite->order;
    drive.down(home.xy());
    EXPECT_TRUE(outline("Door").animator->enabled) << "lit while its part is held";
    EXPECT_EQ(door.sprite->order, order + 100);
    drive.wait(0.5f);
    // Over the roof's shape, which does not take the door, and let go there.
    const Vec2 roof = outline("Roof").position().xy();
    for (int i = 1; i <= 6; ++i) drive.move(home.xy() + (roof - home.xy()) * (static_cast<float>(i) / 6));
    EXPECT_FALSE(placed("Door"));
    drive.up();
    EXPECT_EQ(door.position(), home);
    EXPECT_EQ(door.sprite->order, order);
    drive.wait(0.15f);
    EXPECT_FALSE(outline("Door").animator->enabled);
    EXPECT_FLOAT_EQ(outline("Door").sprite->color.a, 1);
    EXPECT_FALSE(outline("Roof").animator->enabled);
    EXPECT_FALSE(puzzle().drag().stop);
}

TEST_F(Puzzle, TwoPartsPlacedInQuickSuccessionFinishThePuzzleOnce) {
    for (size_t k = 0; k + 2 < kParts.size(); ++k) {
        place(kParts[k]);
        drive.wait(0.7f);
    }
    place(kParts[3]);
    place(kParts[4]);  // while the one before still bounces
    ASSERT_TRUE(placed(kParts[3]) && placed(kParts[4]));
    drive.wait(0.45f);  // the bounce of the one before has ended; the last one's has not
    EXPECT_FLOAT_EQ(busAlpha(), 0);
    drive.wait(3.0f);
    EXPECT_EQ(played("puzzle_done"), 1);
    EXPECT_TRUE(puzzle().completed);
    EXPECT_FLOAT_EQ(busAlpha(), 1);
    EXPECT_FLOAT_EQ(outline(kParts[4]).localScale.x, 1) << "the shapes settle back";
}

}  // namespace
}  // namespace td
