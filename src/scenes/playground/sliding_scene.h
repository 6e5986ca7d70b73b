// The slide. A tap on the child at the foot of the ladder plays one ride: up the ladder (seen
// from behind, getting smaller), across the top, down the chute towards the viewer (getting
// bigger) and back round to the start. The next button comes after the second ride; the child
// may ride on as often as it likes.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class SlidingScene : public DragDropScene {
public:
    TD_SCRIPT(SlidingScene)
    void bind(Fields& f) override;
    void start() override;

    // The ride's path, in the scene's world units.
    static constexpr Vec3 kStart{-8.02f, -5.49f, 0};
    static constexpr Vec3 kLadderTop{-4.13f, 1.21f, 0};
    static constexpr float kChuteTopX = 1.21f;
    static constexpr Vec3 kChuteEnd{1.14f, -3.94f, 0};
    static constexpr float kClimbSeconds = 3.0f, kCrossSeconds = 2.0f, kSlideSeconds = 2.1f, kWalkSeconds = 3.0f;
    static constexpr int kRidesForNext = 2;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersFront, arrayOfCharactersSide, arrayOfCharactersBack;
    ObjRef kidsStandingPoint;  // tap area at the start
    AudioClip walkingSound, yaaySound, slidingSound;
    HintPath standHint;  // the hand over the waiting child

    ObjRef currentCharacterFront, currentCharacterSide, currentCharacterBack;
    int slideCount = 0;

protected:
    bool offers(Object& part) override { return &part == kidsStandingPoint.get(); }
    void onTapped(Object& spot) override;

private:
    void ride(Object& front, Object& side, Object& back);
    void rideOver(Object& front, Object& side);
};

}  // namespace td
