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
    ObjRef leverHandle;        // sprite; a dynamic body on a sprung hinge, dragged by its knob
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

}  // namespace td
