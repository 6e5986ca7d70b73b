// Walking children on the game's own scenes, drawn against the things they pass: behind what
// stands nearer the viewer than their path, in front of what stands further back.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

using Key = std::pair<int, int>;  // sorting layer, then order

// Gathers the keys of an object and its descendants, depth first. An inactive object drops out
// with its whole subtree, while one with no sprite, or a disabled one, adds no key but still has
// its children visited.
void collectKeys(const Object& o, std::vector<Key>& out) {
    if (!o.activeSelf()) return;
    // Pairs compare by layer first and by order only within the same layer, so {1, 50} sorts below
    // {2, 0}.
    if (o.sprite && o.sprite->enabled) out.push_back({static_cast<int>(o.sprite->layer), o.sprite->order});
    for (const auto& c : o.children()) collectKeys(*c, out);
}

// The setup lines must end while the walk is still going on, since both objects are examined right
// after them.
struct WalkCase : testing::NamedCase {
    const char* setup;   // script lines up to a moment of the walk
    const char* walker;  // the walking child
    const char* other;   // what it passes
    bool inFront;
};

class WalkLayers : public testing::FlowTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkLayers, TheWalkerPassesOnTheRightSide) {
    const WalkCase& c = GetParam();
    start("1.MainScene", "");
    // Child 1 is selected before the case's own lines load a scene; the walkers named in the cases
    // are the Side1 figures to match.
    run(std::string("set static CharacterSelectionScene.selectedCharacterNumber 1\n") + c.setup);
    Object* walker = find(c.walker);
    Object* other = find(c.other);
    ASSERT_TRUE(walker && other);
    // collectKeys looks at activeSelf only and would miss an inactive parent. This also catches a
    // wait that ends before or after the walk.
    ASSERT_TRUE(walker->activeInHierarchy()) << "the walk is on";
    std::vector<Key> w, o;
    collectKeys(*walker, w);
    collectKeys(*other, o);
    // An empty list has no smallest or largest element to dereference below.
    ASSERT_FALSE(w.empty() || o.empty());
    // The two sets of keys may not overlap at all. In front, the walker's lowest key must beat the
    // other's highest: {2,5} and {2,9} pass against {2,1} and {2,4}, but a single walker sprite at
    // {2,4} would fail, as equal keys do not count.
    if (c.inFront)
        EXPECT_GT(*std::min_element(w.begin(), w.end()), *std::max_element(o.begin(), o.end()));
    else
        EXPECT_LT(*std::max_element(w.begin(), w.end()), *std::min_element(o.begin(), o.end()));
}

// Statics are set ahead of the load line so that the scene starts with them. The two playground
// cases stop at the same moment, where the same child must be behind the bush and in front of the
// horse.
INSTANTIATE_TEST_SUITE_P(
    Scenes, WalkLayers,
    ::testing::Values(
        WalkCase{{"KitchenTable"}, "load 4.0.KitchenScene\nwait 0.5", "CharactersSide/Side1", "Table", false},
        WalkCase{{"KitchenFridge"}, "load 4.0.KitchenScene\nwait 0.5", "CharactersSide/Side1", "Fridge", false},
        WalkCase{{"ClassroomFrontDesks"}, "load 6.0.ClassroomScene\nwait 0.5", "Characters/Side1", "FrontDesks", false},
        WalkCase{{"PlaygroundGateBush"}, "set static PlaygroundScene.isAnyRideTaken false\nload 9.0.PlaygroundScene\nwait 4.4",
                 "CharactersSide/Side1", "EntryBush", false},
        WalkCase{{"PlaygroundHorse"}, "set static PlaygroundScene.isAnyRideTaken false\nload 9.0.PlaygroundScene\nwait 4.4",
                 "CharactersSide/Side1", "Horse", true},
        WalkCase{{"CanteenTable"}, "load 8.0.CanteenScene\nwait 5", "Characters/Side1", "Table", true},
        WalkCase{{"BedroomWardrobe"}, "set static WashroomScene.isBathSceneCompleted true\n"
                                      "set static BedroomScene.isBagPackDone true\nload 3.0.BadroomScene\nwait 3\n"
                                      "tap 5.15 0.3\nwait 0.6",
                 "Side1", "Wardrobe", true}),
    testing::CaseName{});

}  // namespace
}  // namespace td
