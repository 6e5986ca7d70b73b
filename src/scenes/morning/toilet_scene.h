// The toilet: three presses on the tummy, three sheets of tissue rubbed until they fold and thrown
// in the bin, then a pull on the flush chain. The flush marks the toilet done for the hub.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class ToiletScene : public DragDropScene {
public:
    TD_SCRIPT(ToiletScene)
    void bind(Fields& f) override;
    void start() override;

    void OnTouchBegin() override;
    void OnTouchMoved() override;
    void OnTouchEnded() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCurrentCharacter;  // seated, one per child
    ObjRef CharacterTummy;     // collider: the press area
    ObjRef CharacterEndPoint;  // collider: where a sheet is rubbed
    ObjRef dustbin;            // sprite bounds are the drop area; children "Cap" and "Point"
    ObjRef leverHandle;        // sprite and physics body
    ObjRef TissuePaperRoll;
    SpriteAsset TissueOpen, TissueFolded;
    AudioClip OooHSound, flushSound, tissue_Sound, chain_Sound;
    ObjRef flushPS;

    ObjRef currentCharacter;
    int tummyTouchCount = 0;
    int tissueUsedCount = 0;
    std::vector<ObjRef> arrayOfTissues;  // sheets made and not yet thrown away, oldest first
    bool showIndicatorOnBin = false;

    static constexpr int kPresses = 3;
    static constexpr int kSheets = 3;
    static constexpr float kLeverPull = 0.2f;  // how far the lever must end from where it was taken
    static constexpr float kSpinPerTick = 8.0f;
    static constexpr float kFloorY = -2.93f;

private:
    void pressTummy();
    void pickSheet(Object& sheet);
    Object* newSheet();
    void releaseLever(Object& lever);
    void dropSheet(Object& sheet);
    void throwAway(Object& sheet);
    void pointAtSheets();
    void pointAtLever();
    void play(const AudioClip& clip);
};

// The flush chain's spring: a kinematic body that is always given the velocity that pulls it back
// toward its rest place. A drag's physics move overrides that velocity for its own step, so the
// handle follows the finger while held and swings home once let go.
class LeverSpring : public Script {
public:
    TD_SCRIPT(LeverSpring)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    float stiffness = 9;  // per second: the share of the way home covered, roughly
    ObjRef chain;         // a line from the cistern to the handle; its end follows the handle
    Vec3 restPosition;
};

}  // namespace td
