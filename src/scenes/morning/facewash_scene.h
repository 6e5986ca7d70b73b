// The face wash at the basin: soap the face, tap the tap to rinse, brush the teeth clean, then
// bring the glass to the mouth to drink and gargle. Each step waits for the one before it, and the
// pointing hand always shows the next. The scene file declares the soap, brush and glass as
// Draggables, the lather patches and the mouth as rub areas, the mouth as the glass's target and
// the tap as a tap target; this holds the order of the steps and what each success does.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class FacewashScene : public DragDropScene {
public:
    TD_SCRIPT(FacewashScene)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacters;  // front view at the basin, one per child
    ObjRef soapObject;
    std::vector<ObjRef> arrayOfSoapLayer;   // lather patches on the face, clear at start
    ObjRef tapOfShink;                      // the tap's box collider
    ObjRef TapWaterPS;
    ObjRef toothBrush;
    std::vector<SpriteAsset> arrayOfToothBrushFrames;  // [0] at rest, [1] brushing
    ObjRef mouthPlace;
    ObjRef glassObject;  // with a child "WaterLayer"
    ObjRef gurgleSplash;
    AudioClip showerSound, gurgalSound;
    std::vector<AudioClip> sounds_line;  // [0] hello, [1] after the rinse, [2] all done
    HintPath soapHint, tapHint, brushHint, glassHint;
    Vec3 glassAtMouth, glassTipped;  // the glass at the lips, then tipped up as the child drinks

    // --- progress ------------------------------------------------------------------------------
    ObjRef currentCharacter;
    std::vector<ObjRef> arrayOfMouthFrames;      // "smile", "DirtyTeeths", "CleanTeeths"
    std::vector<ObjRef> arrayOfOpenMouthFrames;  // "smile", "openMouth (3)"
    std::vector<ObjRef> arrayOfSoapLayerTemp;    // patches already full
    bool soapWorkDone = false;
    bool waterWorkDone = false;
    bool isTeethClean = false;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& tap) override;
    void onPickedUp(Object& item) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onDroppedOn(Object& glass, Object& mouth) override;
    void onReleased(Object& item) override;

private:
    void faceLathered(Object& soap);
    void teethClean(Object& brush);
    void showInUse(Object& item, bool on);
    void setBrushFrame(size_t index);
    void playState(const char* state);
    Object* smile() const;
    Object* dirtyTeeth() const;
    Object* cleanTeeth() const;
    Object* openMouth() const;
    Routine HandWashEffect();
    Routine ResetFaceAfterTeethWash();
    Routine ResetFaceAfterGurgling();
};

}  // namespace td
