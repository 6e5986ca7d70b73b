// The wardrobe, after the bag is packed: the door slides open, the child puts on one garment of
// each kind, and closing the wardrobe ends the morning.
#pragma once
#include <vector>

#include "platform/scene/statics.h"
#include "scenes/morning/wardrobe_scene.h"

namespace td {

class DressUp : public WardrobeScene {
public:
    TD_SCRIPT(DressUp)
    void bind(Fields& f) override;
    void start() override;

    static inline Static<bool> isBagPackDone{"DressUp.isBagPackDone"};

    // --- set with the scene --------------------------------------------------------------------
    std::vector<AudioClip> sounds_line;      // at the start, on the door tap, once the door is open
    std::vector<AudioClip> arrayOfCheerUps;  // this scene's own cheers
    std::vector<AudioClip> end_sound;        // [0] as the wardrobe closes
    HintPath doorHint;

    bool for_sound = false;  // touches count once the opening line has had its time
    static constexpr float kQuietStart = 2.3f;

    void showSceneView() override;
    void CheckAllSceneDone() override;
    void cheerUp() override;

protected:
    bool dressing() const override { return for_sound && !isCabinTaskDone; }
    void openCabinDoor() override;
    bool swingsIn(Garment kind) const override {
        return kind == Garment::Tie || kind == Garment::Shocks || kind == Garment::Shoes;
    }
};

}  // namespace td
