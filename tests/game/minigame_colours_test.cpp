// The colour game (shuffled name matching) on the game's own scene: the deal, places that share
// a name, and the placed cards.
#include <gtest/gtest.h>

#include <set>

#include "scenes/school/mini_game_4.h"
#include "support/cases.h"
#include "support/game.h"

namespace td {
namespace {

// Starts the colour game afresh for each test and keeps its own copies of the card, place and spot
// lists. The game removes entries from its lists as it deals and matches, so the copies are what a
// test can compare with afterwards.
class Colours : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("6.4.MiniGame_4", "");
        app->tick();
        game = script<MiniGame_4>("MiniGame_4");
        ASSERT_NE(game, nullptr);
        cards = game->arrayOfObjects;
        places = game->arrayOfPlaces;
        spots = game->arrayOfObjectsPoints;
    }
    // The card itself is the first child of the holder named after the fruit, and place() below
    // looks up its target the same way.
    Object* card(const std::string& fruit) { return find("Cards/" + fruit)->child(0); }
    Object* place(int i) { return find("Places/Place" + std::to_string(i))->child(0); }
    void put(Object* c, Object* p) {
        drive.down(c->position());
        drive.move(p->position());
        drive.up();
    }
    MiniGame_4* game = nullptr;
    std::vector<ObjRef> cards, places;
    std::vector<Vec3> spots;
};

// The first touch comes 0.6 s into the deal and must take nothing. The second comes after 2.2 s in
// all, when the same card must be free to take.
TEST_F(Colours, TheDealSendsEveryCardToADifferentSpotAndNoCardCanBeTakenBeforeItEnds) {
    drive.wait(0.6f);
    // Mid-deal: a touch on a card takes nothing.
    drive.down(cards[0]->position());
    EXPECT_FALSE(game->held());
    drive.up();
    drive.wait(1.6f);
    std::set<std::pair<float, float>> landed;
    for (auto& c : cards) {
        const Vec3 p = c->position();
        bool onSpot = false;
        // Cards end on a spot by way of a movement, so a distance under 0.001 counts as being
        // there.
        for (const Vec3& s : spots) onSpot = onSpot || Vec3::distance(p, s) < 1e-3f;
        EXPECT_TRUE(onSpot) << c->path() << " is on no spot";
        // A set keeps equal positions once, so two cards on one spot would leave fewer entries
        // than there are cards.
        landed.insert({p.x, p.y});
    }
    EXPECT_EQ(landed.size(), cards.size()) << "two cards on one spot";
    // Each dealt card uses up one spot from the game's own list, which is what keeps a later card
    // from being sent to the same one.
    EXPECT_EQ(game->arrayOfObjectsPoints.size(), spots.size() - cards.size());
    drive.down(cards[0]->position());
    EXPECT_EQ(game->held(), cards[0].get());
    drive.up();
}

TEST_F(Colours, ACardOnAPlaceOfAnotherColourSpringsBackWithASoftSound) {
    drive.wait(2.0f);
    Object* apple = card("Apple");
    const Vec3 home = apple->position();
    drive.down(home);
    drive.expectPlayed("apple");
    drive.move(place(2)->position());  // yellow
    // Still in hand over the wrong place: the card is refused only when it is let go.
    EXPECT_EQ(game->held(), apple);
    drive.up();
    EXPECT_EQ(apple->position(), home);
    EXPECT_EQ(played("wrong"), 1);
    // A wrong drop must not use up a place, so all six remain open.
    EXPECT_EQ(game->arrayOfPlaces.size(), 6u);
}

struct OrderCase : testing::NamedCase {
    const char* firstCard;
    int firstPlace;
};
class ColoursShared : public Colours, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ColoursShared, TwoPlacesOfOneColourTakeTheTwoCardsInEitherOrder) {
    const OrderCase& c = GetParam();
    drive.wait(2.0f);
    Object* first = card(c.firstCard);
    // The two red cards are partners: whichever goes first, the other one follows.
    Object* second = card(std::string(c.firstCard) == "Apple" ? "Strawberry" : "Apple");
    put(first, place(c.firstPlace));
    EXPECT_EQ(first->parent(), place(c.firstPlace));
    drive.expectPlayed("red");
    // 1 - firstPlace picks the other red place: 0 gives 1, and 1 gives 0.
    put(second, place(1 - c.firstPlace));
    EXPECT_EQ(second->parent(), place(1 - c.firstPlace));
    // Both matches close a place, so 6 - 2 = 4 are left.
    EXPECT_EQ(game->arrayOfPlaces.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Red, ColoursShared,
                         ::testing::Values(OrderCase{{"AppleLeft"}, "Apple", 0}, OrderCase{{"AppleRight"}, "Apple", 1},
                                           OrderCase{{"StrawberryLeft"}, "Strawberry", 0},
                                           OrderCase{{"StrawberryRight"}, "Strawberry", 1}),
                         testing::CaseName{});

TEST_F(Colours, APlacedCardSettlesAtItsPlacesSizeBelowLaterDragsAndTheLastOneShowsTheButton) {
    drive.wait(2.0f);
    Object* lemon = card("Lemon");
    // Read before the drag, because a card that kept a raised order after being placed would cover
    // the ones dragged later.
    const int order = lemon->sprite->order;
    put(lemon, place(3));
    EXPECT_EQ(lemon->sprite->order, order) << "back to its own order";
    drive.wait(1.6f);
    EXPECT_NEAR(lemon->localScale.x, 1.0f, 1e-4);
    const char* rest[][2] = {{"Apple", "0"}, {"Strawberry", "1"}, {"Banana", "2"}, {"Pear", "4"}};
    for (auto& r : rest) {
        put(card(r[0]), place(std::stoi(r[1])));
        // Only 0.3 s between cards, far less than a bounce lasts, so several bounces overlap and
        // the button has to wait for all of them.
        drive.wait(0.3f);
    }
    Object* next = find("Canvas/nextButton");
    put(card("Broccoli"), place(5));
    // Checked 1.3 s after the last drop and again at 1.6 s: the button must appear between the
    // two, when the last bounce has ended.
    drive.wait(1.3f);
    EXPECT_FALSE(next->activeSelf()) << "the last card still bounces";
    drive.wait(0.3f);
    EXPECT_TRUE(next->activeSelf());
}

}  // namespace
}  // namespace td
