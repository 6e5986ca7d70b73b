// Connect the dots, a classroom game. Two dot pictures are traced one after the other: the finger
// runs from dot to dot in their order, each dot reached turns green and the dotted stretch to it
// draws itself. The first dot is also the last: coming back to it closes the outline, the full
// drawing grows into view, and the second picture appears. The second closed, the next button shows.
#pragma once
#include <vector>

#include "interaction/trace/finger_trace.h"
#include "platform/scene/script.h"

namespace td {

// On each dot: which stretch of small dots ends at it and which drawing its picture reveals.
class MiniGame_8_DotData : public Script {
public:
    TD_SCRIPT(MiniGame_8_DotData)
    void bind(Fields& f) override;

    ObjRef mainObject;                          // the picture's full drawing, scale 0 until closed
    std::vector<ObjRef> arrayOfInvisiblePoints;  // clear at start; the first dot's: the closing stretch
};

class MiniGame_8 : public Script {
public:
    TD_SCRIPT(MiniGame_8)
    void bind(Fields& f) override;
    void start() override;
    void touch() override;

    // --- set with the scene ------------------------------------------------------------------
    ObjRef Section1, Section2;  // each with the children "Dots" and "Lines"; Section2 inactive
    std::vector<ObjRef> arrayOfItem1Points, arrayOfItem2Points;  // the dots in tracing order
    ObjRef firstPoint;          // the starting dot of the picture being traced, once reached
    ObjRef hitPS;
    ObjRef nextButton;
    AudioClip introLine;                // optional: said as the game opens
    std::vector<AudioClip> pictureLines;  // optional: [i] said when picture i is closed

    // --- state ---------------------------------------------------------------------------------
    bool firstItem = false;  // picture 1 is done and picture 2 is being traced
    ObjRef selectedItem;     // the dot the touch began on, if it was the next one
    bool stop = false;
    Vec3 location;

    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kStretchFade = 0.2f;
    static constexpr float kStretchStep = 0.1f;

    std::vector<ObjRef>& inPlay() { return firstItem ? arrayOfItem2Points : arrayOfItem1Points; }

private:
    void touchBegan();
    void touchHeld();
    void touchEnded();
    void walkTrace();
    void reach(Object& dot);
    void pictureDone(Object& lastDot);
    void showNext();
    Routine drawStretch(std::vector<ObjRef> points);

    FingerTrace trace_;
    bool ignored_ = false;  // the touch went down on the UI
    ObjRef pulsing_;        // the next dot, breathing so the child sees where to go
};

}  // namespace td
