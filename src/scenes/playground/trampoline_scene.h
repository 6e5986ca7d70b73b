// The trampoline. The child bounces under the scene's physics while the player slides the
// trampoline along the bottom to catch it; every bounce fills the bar by a tenth, and ten show
// the next button. A child that lands on the grass instead gets the retry button (until the win).
//
// Four scripts make the scene: this one (the trampoline's drag, the sounds and the bar),
// TrampolineCollider on the trampoline (the count and the trampoline's look), trampoline_characters
// on the child (the kick) and deadLineScript on the grass (the fall).
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class TrampolineScene : public DragDropScene {
public:
    TD_SCRIPT(TrampolineScene)
    void bind(Fields& f) override;
    void awake() override;
    void start() override;

    // The running trampoline scene, for the scripts on its objects.
    static TrampolineScene* instance();

    static constexpr float kStep = 0.1f;  // of the bar, per bounce
    // Where the trampoline may go: along the bottom, between these.
    static constexpr float kMinX = -4.95f, kMaxX = 7.52f, kY = -6.23f;

    // A counted bounce: its sounds, the bar, and the win on the tenth.
    void bounced();
    // The child is on the grass: the retry button, unless the bar is already full.
    void fell();

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersFront;  // the bouncing child, one per child
    ObjRef trampolineObject;                     // dragged along the bottom
    AudioClip bounceEffectSound, ooiiooiiSound, airSound;
    ObjRef loadingBarFill;
    ObjRef refreshButton;  // shown after a fall
    HintPath trampolineHint;  // until the trampoline is first taken

    bool isWin = false;
    ObjRef currentCharacterFront;

protected:
    bool offers(Object& part) override { return &part == trampolineObject.get(); }
    // It stays where it was let go.
    void onReleased(Object&) override { release(); }
};

}  // namespace td
