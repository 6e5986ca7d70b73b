// The face wash at the basin, on the game's own scene: soap, tap, brush and glass in their order.
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "scenes/morning/facewash_scene.h"
#include "scenes/morning/washroom_scene.h"
#include "support/game.h"

namespace td {
namespace {

// Washes the child's face step by step and checks that each step opens the next. The order is
// fixed: latherWholeFace, then rinse, then brushClean, then the glass, and a test for a later step
// has to play the earlier ones first. The helpers drive the finger directly and end with a wait
// long enough for the drag lock to open again. Progress is read from the alpha of the soap and
// teeth sprites.
class Facewash : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        start("3.2.2.FacewashScene", "");
        app->advance(0.1f);
        fw = script<FacewashScene>("FacewashScene");
        ASSERT_NE(fw, nullptr);
    }
    Vec3 home(const ObjRef& o) { return o->position(); }
    Object* layer(const char* name) { return find(std::string("Characters/Character0_Washing/Torso/Head/SpriteMeshes/") + name); }
    float alpha(const ObjRef& o) { return o->sprite->color.a; }
    // The tap answers at a spot up and to the right of the object's own position, so a press goes
    // there and not to its pivot.
    Vec3 faucet() { return fw->tapOfShink->position() + Vec3{0.35f, 1.0f, 0}; }
    Vec3 mouth() { return fw->mouthPlace->position() + Vec3{-0.55f, 0, 0}; }
    // How much one tick of rubbing adds, as the scene file sets it.
    static float step(const ObjRef& area) { return area->script<RubArea>()->step; }

    // Holds the soap on every patch until it is full; the last one ends the step.
    void latherWholeFace() {
        // The positions are copied before the soap moves, because a full patch leaves
        // arrayOfSoapLayer. Walking that array during the rubbing would mean looping over a list
        // that shrinks.
        std::vector<Vec3> spots;
        for (auto& p : fw->arrayOfSoapLayer) spots.push_back(p->position());
        drive.down(home(fw->soapObject));
        for (Vec3 s : spots) {
            drive.move(s);
            // At 60 ticks a second this is 102 steps, and a patch growing by 0.01 a step would be
            // full after 100.
            drive.wait(1.7f);
        }
        drive.up();
        // Time for the soap's success sequence to end; the tap would not answer before that.
        drive.wait(0.6f);
    }
    void rinse() {
        drive.tap(faucet());
        // Longer than the water runs, since touches wait until it stops.
        drive.wait(3.2f);
    }
    void brushClean() {
        drive.down(home(fw->toothBrush));
        drive.move(mouth());
        drive.wait(3.5f);
        // The teeth are clean by now and the brush has been handed off, so the lift has nothing to
        // drop. The wait after it lets the lock open.
        drive.up();
        drive.wait(1.6f);
    }

    FacewashScene* fw = nullptr;
};

TEST_F(Facewash, OnlyTheStepDueAnswersATouch) {
    // Brush, glass and tap all wait for the soap.
    for (const ObjRef& item : {fw->toothBrush, fw->glassObject}) {
        const Vec3 before = home(item);
        // The press is exactly on the item, so a refusal can only come from the order of the steps
        // and not from a miss.
        drive.down(before);
        drive.move(0, 0);
        EXPECT_FALSE(fw->drag().selectedItem) << item->name;
        EXPECT_EQ(item->position(), before);
        drive.up();
    }
    // A tap that comes too early must neither count as the rinse nor take the lock, which would
    // block the soap.
    drive.tap(faucet());
    drive.wait(0.2f);
    EXPECT_FALSE(fw->waterWorkDone);
    EXPECT_FALSE(fw->drag().stop);

    latherWholeFace();
    ASSERT_TRUE(fw->soapWorkDone);
    // Now the brush still waits for the tap.
    drive.down(home(fw->toothBrush));
    drive.move(0, 0);
    EXPECT_FALSE(fw->drag().selectedItem);
    drive.up();
}

TEST_F(Facewash, LatherGrowsOnlyUnderTheSoapAndSurvivesADrop) {
    Object* soap = fw->soapObject.get();
    const Vec3 dish = soap->position();
    ObjRef forehead = fw->arrayOfSoapLayer[0];
    ObjRef chin = fw->arrayOfSoapLayer.back();
    drive.down(dish);
    drive.move(forehead->position());
    drive.wait(0.5f);
    // The move tick counts as well as the 30 ticks of the half second, which makes 31 steps.
    EXPECT_NEAR(alpha(forehead), 31 * step(forehead), 0.02f);
    EXPECT_FLOAT_EQ(alpha(chin), 0) << "only the patch holding the soap's pivot lathers";
    drive.up();
    EXPECT_EQ(soap->position(), dish) << "home in the same frame";
    EXPECT_FALSE(fw->hintShowing()) << "the hint waits for the next success";
    const float kept = alpha(forehead);
    EXPECT_GT(kept, 0.2f);
    // With the soap back in its dish the patch must neither grow nor fade.
    drive.wait(0.5f);
    EXPECT_FLOAT_EQ(alpha(forehead), kept);

    latherWholeFace();
    EXPECT_TRUE(fw->soapWorkDone);
    EXPECT_TRUE(fw->arrayOfSoapLayer.empty());
    // Finished patches move to this second list, where the rinse finds them again to fade them
    // out.
    EXPECT_EQ(fw->arrayOfSoapLayerTemp.size(), 5u);
    EXPECT_FALSE(fw->drag().stop);
    EXPECT_NEAR(soap->position().x, dish.x, 1e-3) << "the lift after the last patch did not snap it anywhere";
}

TEST_F(Facewash, TheTapRinsesWhileTouchesWait) {
    latherWholeFace();
    // Clears the clips heard during the lathering, so that the tap's sound has to come from this
    // press.
    drive.forgetPlayed();
    drive.tap(faucet());
    drive.expectPlayed("tap");
    EXPECT_TRUE(fw->waterWorkDone);
    EXPECT_TRUE(fw->drag().stop);
    drive.wait(1);
    EXPECT_TRUE(fw->TapWaterPS->particles->playing);
    EXPECT_EQ(fw->currentCharacter->animator->state, "CharacterFrontWashing_HandWashing");
    drive.down(home(fw->toothBrush));
    drive.move(0, 0);
    drive.up();
    EXPECT_FALSE(fw->drag().selectedItem) << "touches wait while the water runs";
    drive.forgetPlayed();
    // Together with the second above this passes the end of the water, when the lock opens, the
    // lather is gone and the hint returns.
    drive.wait(2.3f);
    drive.expectPlayed("facewash_teeth");
    EXPECT_FALSE(fw->drag().stop);
    EXPECT_FALSE(fw->TapWaterPS->particles->playing);
    for (auto& p : fw->arrayOfSoapLayerTemp) EXPECT_LT(alpha(p), 0.01f) << p->name;
    EXPECT_TRUE(fw->hintShowing());
}

TEST_F(Facewash, BrushingCountsOnlyAtTheMouthAndKeepsItsProgress) {
    latherWholeFace();
    rinse();
    Object* brush = fw->toothBrush.get();
    // Copied as text, because picking up the brush swaps the sprite's image and the drop has to
    // bring this one back.
    const std::string restImage = brush->sprite->image;
    drive.down(brush->position());
    drive.move(3, 3);
    drive.wait(0.5f);
    EXPECT_FLOAT_EQ(layer("CleanTeeths")->sprite->color.a, 0) << "away from the mouth nothing cleans";
    EXPECT_TRUE(layer("DirtyTeeths")->activeSelf());
    EXPECT_FALSE(layer("smile")->activeSelf());
    EXPECT_NE(brush->sprite->image, restImage);
    drive.move(mouth());
    drive.wait(1);
    drive.up();
    const float kept = layer("CleanTeeths")->sprite->color.a;
    // One second is 60 ticks, and the move onto the mouth adds one more.
    EXPECT_NEAR(kept, 61 * step(fw->mouthPlace), 0.01f);
    // The layer is hidden on the drop but keeps its alpha, and that is how the progress survives
    // until the brush returns.
    EXPECT_FALSE(layer("CleanTeeths")->activeSelf());
    EXPECT_FALSE(layer("DirtyTeeths")->activeSelf());
    EXPECT_TRUE(layer("smile")->activeSelf());
    EXPECT_EQ(brush->sprite->image, restImage);

    brushClean();
    EXPECT_TRUE(fw->isTeethClean);
    EXPECT_FLOAT_EQ(layer("CleanTeeths")->sprite->color.a, 1);
    EXPECT_FALSE(fw->drag().stop);
    EXPECT_TRUE(layer("smile")->activeSelf());
}

TEST_F(Facewash, TheGargleSetsTheFlagAsTheSprayBurstsThenTheButtonShows) {
    latherWholeFace();
    rinse();
    brushClean();
    ASSERT_TRUE(fw->isTeethClean);
    Object* glass = fw->glassObject.get();
    drive.down(glass->position());
    // The move alone hands the glass over, so the lift that follows cannot send it back.
    drive.move(0, 0.1f);
    EXPECT_FALSE(fw->drag().selectedItem) << "the glass leaves the finger at the mouth";
    EXPECT_FALSE(fw->currentCharacter->animator->enabled);
    drive.up();
    drive.wait(3);
    EXPECT_TRUE(fw->currentCharacter->animator->enabled);
    EXPECT_EQ(fw->currentCharacter->animator->state, "CharacterFrontWashing_Gargling");
    // The flag is still false 3 seconds after the lift and true about a second later. The button
    // needs up to 0.6 seconds more, so the two are checked at separate moments.
    EXPECT_FALSE(WashroomScene::isFacewashDone);
    drive.wait(1.05f);
    EXPECT_TRUE(WashroomScene::isFacewashDone);
    drive.forgetPlayed();
    drive.expectInactive("Canvas/nextButton");
    drive.wait(0.6f);
    drive.expectActive("Canvas/nextButton");
    drive.expectPlayed("facewash_end");
    EXPECT_TRUE(fw->drag().stop) << "only the next button answers now";
}

}  // namespace
}  // namespace td
