// The wardrobe, after the bag is packed: the door slides open, the child puts on one garment of
// each kind, and closing the wardrobe ends the morning.
#pragma once
#include <vector>

#include "scenes/morning/bedroom_scene.h"
#include "platform/scene/statics.h"

namespace td {

class DressUp : public WardrobeScene {
public:
    TD_SCRIPT(DressUp)
    void bind(Fields& f) override;
    void start() override;
    void OnTouchBegin() override;

    static inline Static<bool> isBagPackDone{"DressUp.isBagPackDone"};

    // --- set with the scene --------------------------------------------------------------------
    std::vector<AudioClip> sounds_line;      // at the start, on the door tap, once the door is open
    std::vector<AudioClip> arrayOfCheerUps;  // this scene's own cheers
    std::vector<AudioClip> end_sound;        // [0] as the wardrobe closes

    bool for_sound = false;  // touches count once the opening line has had its time
    static constexpr float kQuietStart = 2.3f;

    void showSceneView();
    void CheckAllSceneDone();
    void cheerUp() override;

protected:
    bool dropTest(Object& item) override { return dropGarment(item); }
    void successSequence(Object& item) override { putOn(item); }
    void openCabinDoor() override;
    bool swingsIn(Garment kind) const override {
        return kind == Garment::Tie || kind == Garment::Shocks || kind == Garment::Shoes;
    }

private:
    Routine quietStart();
    void say(size_t line);
};

}  // namespace td
