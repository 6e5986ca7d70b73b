// The toilet: three presses on the tummy, three sheets of tissue rubbed until they fold and thrown
// in the bin, then a pull on the flush chain. The flush marks the toilet done for the hub.
#pragma once
#include <vector>

#include "interaction/legacy_drag_drop_scene.h"

namespace td {

class ToiletScene : public LegacyDragDropScene {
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

// The flush handle's hinge and spring. The handle is a kinematic body whose origin is its knob; it
// is always given the velocity that pulls it back to its rest place, and a drag's physics move
// overrides that velocity for its own step. After each physics step the knob is held on its arc
// round the hinge, within the handle's travel, and the arm turned to point at the hinge. So the
// handle follows the finger while held and swings home once let go.
class LeverSpring : public Script {
public:
    TD_SCRIPT(LeverSpring)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    Vec3 hinge;           // world point the arm turns on
    float minAngle = -40;  // the arm's travel, degrees about z (0: knob level with the hinge)
    float maxAngle = 30;
    float stiffness = 9;   // per second: roughly the share of the way home covered

    Vec3 restPosition;

private:
    void holdOnHinge();
    float radius_ = 0;
};

}  // namespace td
