// Dressing the three views of a character from the outfit numbers.
#include <gtest/gtest.h>

#include "characters/character_manager.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "app/register.h"

namespace td {
namespace {

// A view built as the art is: base shirt and bottom drawn, collar, tie, socks and shoes hidden.
template <class Manager> Manager* buildView(Scene& s, const char* name) {
    // The pieces hang under one root named after the view. Their "base/" images let a test tell an
    // untouched piece from a dressed one.
    Object* root = s.root().createChild(name);
    auto m = std::make_unique<Manager>();
    // Makes one child with its own sprite and returns a reference for the manager's field.
    // piece("tiePlace", false) gives a hidden sprite with the image base/tiePlace.svg at order 10.
    auto piece = [&](const char* piece, bool shown, int order = 10) {
        Object* o = root->createChild(piece);
        o->sprite = std::make_unique<Sprite>();
        o->sprite->image = std::string("base/") + piece + ".svg";
        o->sprite->enabled = shown;
        o->sprite->order = order;
        return o->ref();
    };
    // Six images numbered from 0, so garment number n is entry n: list("tie") runs from tie0.svg
    // to tie5.svg, and 5 is the last number that has a picture.
    auto list = [&](const char* slot) {
        std::vector<SpriteAsset> l;
        for (int i = 0; i < 6; ++i) l.push_back({std::string(slot) + std::to_string(i) + ".svg"});
        return l;
    };
    Manager* v = m.get();
    v->shirtFront = piece("shirtFront", true);
    v->shirtLeftShoulder = piece("shirtLeftShoulder", true);
    v->shirtRightShoulder = piece("shirtRightShoulder", true);
    v->arrayOfShirtFront = list("front");
    v->arrayOfShirtLeftShoulder = list("lshoulder");
    v->arrayOfShirtRightShoulder = list("rshoulder");
    v->leftShokesPlace = piece("leftShokesPlace", false);
    v->rightShokesPlace = piece("rightShokesPlace", false);
    v->arrayOfLeftShokes = list("lsock");
    v->arrayOfRightShokes = list("rsock");
    v->leftShoesPlace = piece("leftShoesPlace", false);
    v->rightShoesPlace = piece("rightShoesPlace", false);
    v->arrayOfLeftShoes = list("lshoe");
    v->arrayOfRightShoes = list("rshoe");
    // The back view gets no collar or tie here, so its tiePlace stays empty. Being `if constexpr`,
    // the branch is not compiled for the back manager, which therefore need not have the fields
    // named in it.
    if constexpr (!std::is_same_v<Manager, CharacterBackManager>) {
        v->shirtCollar = piece("shirtCollar", false);
        v->arrayOfShirtCollar = list("collar");
        v->tiePlace = piece("tiePlace", false);
        v->arrayOfTieTextures = list("tie");
    }
    // The side view's bottom is two pieces, at orders 3 and 2, so that one is drawn over the
    // other. The other views have a single piece at order 3.
    if constexpr (std::is_same_v<Manager, CharacterSideManager>) {
        v->shortFrontPlace = piece("shortFrontPlace", true, 3);
        v->shortBackPlace = piece("shortBackPlace", true, 2);
        v->arrayOfShortFronts = list("bottomfront");
        v->arrayOfShortBacks = list("bottomback");
    } else {
        v->shortPlace = piece("shortPlace", true, 3);
        v->arrayOfShorts = list("bottom");
    }
    // The root takes ownership of the manager once its fields are filled. Moving the unique_ptr
    // does not move the manager itself, so v stays good for as long as the root keeps the script.
    root->addScript(std::move(m));
    return v;
}

const Sprite& spriteOf(const ObjRef& r) { return *r->sprite; }

class Outfit : public ::testing::Test {
protected:
    void SetUp() override {
        registerGame();
        // The chosen garment numbers are static and outlast a test. Without the reset, a tie
        // picked in one test would show up in the next.
        Statics::resetAll();
    }
    void TearDown() override { Statics::resetAll(); }
    // Declared before the scene, so the engine is built first and destroyed last.
    Engine engine;
    Scene scene{"dressing"};
};

TEST_F(Outfit, WithNothingChosenEveryViewLooksAsBuilt) {
    auto* front = buildView<CharacterFrontManager>(scene, "front");
    auto* side = buildView<CharacterSideManager>(scene, "side");
    auto* back = buildView<CharacterBackManager>(scene, "back");
    // Views take up the chosen numbers when their scripts start, so nothing can be checked before
    // this call.
    scene.startPending();
    // The loop goes through the shared OutfitManager base, so it can only look at pieces that all
    // three views have.
    for (OutfitManager* v : std::initializer_list<OutfitManager*>{front, side, back}) {
        EXPECT_EQ(spriteOf(v->shirtFront).image, "base/shirtFront.svg");
        EXPECT_FALSE(spriteOf(v->leftShokesPlace).enabled);
        EXPECT_FALSE(spriteOf(v->rightShoesPlace).enabled);
    }
    EXPECT_FALSE(spriteOf(front->shirtCollar).enabled);
    EXPECT_FALSE(spriteOf(front->tiePlace).enabled);
    // Dressing raises this piece to 5, so an order of 3 shows that no bottom was applied.
    EXPECT_EQ(spriteOf(front->shortPlace).order, 3);
    EXPECT_EQ(spriteOf(side->shortFrontPlace).image, "base/shortFrontPlace.svg");
}

TEST_F(Outfit, ATieChosenOnTheFrontShowsOnALaterSideViewButNotOnTheBack) {
    auto* front = buildView<CharacterFrontManager>(scene, "front");
    scene.startPending();
    // One call does two things: it stores the number in the static and dresses this view at once,
    // with no new start needed.
    front->ChangeTieTo(2);
    EXPECT_EQ(CharacterManager::selectedTieNumber, 2);
    EXPECT_TRUE(spriteOf(front->tiePlace).enabled);
    EXPECT_EQ(spriteOf(front->tiePlace).image, "tie2.svg");

    auto* side = buildView<CharacterSideManager>(scene, "side");
    auto* back = buildView<CharacterBackManager>(scene, "back");
    // The side view was built after the choice and got no ChangeTieTo call; it can know the 2 only
    // from the static number.
    scene.startPending();
    EXPECT_TRUE(spriteOf(side->tiePlace).enabled);
    EXPECT_EQ(spriteOf(side->tiePlace).image, "tie2.svg");
    EXPECT_TRUE(back->tiePlace.empty());
    EXPECT_FALSE(spriteOf(back->leftShokesPlace).enabled) << "only the tie was chosen";
}

TEST_F(Outfit, TheSideBottomChangesBothPiecesAndOnlyTheFrontOneIsRaised) {
    // Set before the view is built, so the bottom comes on through the start alone, without a
    // Change call.
    CharacterManager::selectedShortNumber = 4;
    auto* side = buildView<CharacterSideManager>(scene, "side");
    scene.startPending();
    EXPECT_EQ(spriteOf(side->shortFrontPlace).image, "bottomfront4.svg");
    EXPECT_EQ(spriteOf(side->shortBackPlace).image, "bottomback4.svg");
    // The front piece goes from 3 to 5 while the back one stays at 2, which keeps their drawing
    // order.
    EXPECT_EQ(spriteOf(side->shortFrontPlace).order, 5);
    EXPECT_EQ(spriteOf(side->shortBackPlace).order, 2);
}

TEST_F(Outfit, EveryChangeEnablesItsPiecesAndAllSlotsApplyAtStart) {
    auto* front = buildView<CharacterFrontManager>(scene, "front");
    scene.startPending();
    front->ChangeDressTo(1);
    front->ChangeShortsTo(3);
    // 0 is a real choice, the first picture in the list, and must not be taken for "nothing
    // chosen".
    front->ChangeShocksTo(0);
    front->ChangeShoesTo(5);
    EXPECT_TRUE(spriteOf(front->shirtCollar).enabled);
    EXPECT_EQ(spriteOf(front->shirtCollar).image, "collar1.svg");
    EXPECT_EQ(spriteOf(front->shirtRightShoulder).image, "rshoulder1.svg");
    EXPECT_EQ(spriteOf(front->shortPlace).order, 5);
    EXPECT_EQ(spriteOf(front->leftShokesPlace).image, "lsock0.svg");
    EXPECT_TRUE(spriteOf(front->rightShoesPlace).enabled);

    // the same numbers dress a back view started afterwards
    auto* back = buildView<CharacterBackManager>(scene, "back");
    scene.startPending();
    EXPECT_EQ(spriteOf(back->shirtFront).image, "front1.svg");
    EXPECT_EQ(spriteOf(back->shortPlace).image, "bottom3.svg");
    EXPECT_EQ(spriteOf(back->rightShoesPlace).image, "rshoe5.svg");
}

TEST_F(Outfit, AGarmentNumberBeyondTheListLeavesThePieceAlone) {
    // The list ends at index 5, so 9 has no picture. The shoe must stay hidden with its base
    // image, and the list must not be read past its end.
    CharacterManager::selectedShoesNumber = 9;
    auto* front = buildView<CharacterFrontManager>(scene, "front");
    scene.startPending();
    EXPECT_FALSE(spriteOf(front->leftShoesPlace).enabled);
    EXPECT_EQ(spriteOf(front->leftShoesPlace).image, "base/leftShoesPlace.svg");
}

}  // namespace
}  // namespace td
