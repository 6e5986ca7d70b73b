// The toilet: three presses on the tummy, three sheets of tissue rubbed until they fold and thrown
// in the bin, then a pull on the flush handle. The flush marks the toilet done for the hub.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class ToiletScene : public DragDropScene {
public:
    TD_SCRIPT(ToiletScene)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCurrentCharacter;  // seated, one per child
    ObjRef CharacterTummy;     // tap target on a collider
    ObjRef CharacterEndPoint;  // collider: where a sheet is rubbed
    ObjRef dustbin;            // sprite bounds are the drop area; children "Cap" and "Point"
    ObjRef leverHandle;        // a dynamic body on a sprung hinge, dragged by its knob
    ObjRef TissuePaperRoll;    // tap target: tears off a sheet
    ObjRef tissuePaper;        // the sheet each tap on the roll copies (inactive, under the roll)
    SpriteAsset TissueOpen, TissueFolded;
    AudioClip OooHSound, flushSound, tissue_Sound, chain_Sound;
    ObjRef flushPS;
    HintPath tummyHint, sheetHint, binHint, leverHint;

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

protected:
    bool offers(Object& part) override;
    void onTapped(Object& target) override;
    void onPickedUp(Object& item) override;
    void onDragged(Object& item) override;
    void onReleased(Object& item) override;

private:
    void pressTummy();
    void tearSheet();
    void releaseLever(Object& lever);
    void throwAway(Object& sheet);
    void sheetThrown(bool folded);
};

}  // namespace td
