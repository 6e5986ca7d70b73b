// The playground hub. On the first visit a welcome card fades away piece by piece and the child
// walks in; a tap on one of the four rides zooms the camera onto it and opens the ride. Back from
// a ride, the child stands ready with the next button shown, and any ride can be taken again.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class PlaygroundScene : public DragDropScene {
public:
    TD_SCRIPT(PlaygroundScene)
    void bind(Fields& f) override;
    void start() override;

    // Set when a ride is tapped; a visit after a ride skips the intro. A new day clears it.
    static inline Static<bool> isAnyRideTaken{"PlaygroundScene.isAnyRideTaken"};
    static void ResetThisLevel() { isAnyRideTaken = false; }

    // Where the camera goes for each ride, in the order of arrayOfPlayingAreas.
    struct RideShot {
        Vec3 camera;
        float size;
        const char* scene;
    };
    static const RideShot kRides[4];
    static constexpr float kZoomSeconds = 1.0f;
    static constexpr float kWalkSeconds = 2.0f;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersSide;   // walks in
    std::vector<ObjRef> arrayOfCharactersFront;  // stands where the walk ends
    std::vector<ObjRef> arrayOfPlayingAreas;     // tap areas: horse, trampoline, slide, see-saw
    AudioClip walkingSound;
    ObjRef introPopUp;  // its sprites fade one after another
    std::vector<AudioClip> sound_lines;  // [0] the welcome

    ObjRef currentCharacterSide;
    ObjRef currentCharacterFront;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& area) override;

private:
    void intro();
    void walkIn(Sequence s);
};

}  // namespace td
