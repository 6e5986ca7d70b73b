// Milkshake, stage 2: tip the ice, the milk and the cut apple into the blender's jar, one after
// another, put the lid on and switch it on. The blender whirs and shakes for 3 s; when it stops,
// the jar holds the milkshake.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"

namespace td {

class MilkShakeMakingScene_2 : public CookingStage {
public:
    TD_SCRIPT(MilkShakeMakingScene_2)
    void bind(Fields& f) override;
    void start() override;

    ObjRef grinder;           // the jar: children "iceParts", "milkLayer" and "Apple"
    ObjRef grinder_collider;  // over the jar's mouth: where the containers are tipped
    ObjRef IceBowl;
    ObjRef milkBottle;
    ObjRef applePlate;
    ObjRef grinderCap;                            // the lid, beside the jar until it is tapped
    std::vector<SpriteAsset> mixtureLayerSprite;  // [0] whirling, [1] the finished milkshake
    HintPath lidHint;
    HintPath switchHint;

    bool isIceDone = false;
    bool isMilkDone = false;
    bool isAppleDone = false;
    bool isGrinderCap = false;

    static constexpr Vec3 kLidOnJar{0.158f, 1.06f, 0};
    static constexpr float kBlendSeconds = 3.0f;

protected:
    void onDroppedOn(Object& item, Object& target) override;
    void onStageTapped(Object& target) override;
    void onBurnerLit() override;
    void onMachineStopped() override;

private:
    Object* inJar(const char* name) const;
    void liquid(size_t frame);
};

}  // namespace td
