// A stage that ends by beating a batter in a bowl until the bar is full (the donut's and the
// noodles' first stages). The beater is dragged with its tip as the test point: a RubArea on the
// mixture with "test": "childPoint", kept over the bowl by its Draggable's area. Only ticks with
// the tip in the mixture count; the beating sound, once started, goes on while the tip wanders
// and stops when the finger lifts or the bar is full. The mixture turns by mirroring its frame.
//
//   {"name": "mixtureRenderer", "sprite": {..., "enabled": false},
//    "scripts": [{"class": "RubArea", "fields": {"test": "childPoint", "accepts": ["eggBeater"]}}]}
//
// A stage script derives from it, calls bindMixing(f) in its bind() and brings the beater in
// (with the bar: showBar()) when its ingredients are in.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class MixingStage : public CookingStage {
public:
    ObjRef eggBeater;                                 // its first child is the tip
    std::vector<SpriteAsset> arrayOfEggBeaterFrames;  // [0] at rest, [1] turning
    ObjRef mixtureRenderer;                           // its sprite bounds are where beating counts
    std::vector<SpriteAsset> arrayOfMixtureFrames;    // [0] while beating
    AudioClip eggBeating;
    ObjRef loadingBarBg;
    ObjRef loadingBarFill;

    bool isMixtureDone = false;

    // The mixture's look at `progress`: frame [0] mirrored up to 0.3, plain up to 0.6, mirrored
    // up to 0.9, then left as it is.
    static void turnMixture(Object& mixture, const SpriteAsset& frame, float progress);

protected:
    void bindMixing(Fields& f);
    void showBar(bool on);

    void onDragged(Object& item) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;

private:
    void beaterFrame(size_t i);
};

}  // namespace td
