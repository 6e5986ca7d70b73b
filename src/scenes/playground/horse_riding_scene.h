// The spring horse. Each tap on the rider rocks the horse once on its spring and fills the bar by
// a fifth; a bounce takes a second, and taps meanwhile are ignored. Five bounces fill the bar and
// show the next button; the horse keeps rocking for every tap after that.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class HorseRidingScene : public DragDropScene {
public:
    TD_SCRIPT(HorseRidingScene)
    void bind(Fields& f) override;
    void start() override;

    static constexpr float kStep = 0.2f;          // of the bar, per bounce
    static constexpr float kBounceSeconds = 1.0f;  // before the next tap is taken

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersOnHorse;  // riders, one per child
    ObjRef myCharacterPlace;  // tap area over the rider
    AudioClip bounceEffectSound, ooiiooiiSound;
    ObjRef loadingBarFill;  // UI image, filled from the left
    ObjRef rockingHorse;    // the horse's body on its sprung hinge
    float kick = 12.0f;     // the push a bounce gives the horse, forwards
    HintPath riderHint;     // until the first bounce

    ObjRef currentCharacterOnHorse;

protected:
    bool offers(Object& part) override { return &part == myCharacterPlace.get(); }
    void onTapped(Object& place) override;

private:
    float fill() const;
};

}  // namespace td
