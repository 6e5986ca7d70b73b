// The face wash at the basin: soap the face, tap the tap to rinse, brush the teeth clean, then
// bring the glass to the mouth to drink and gargle. Each step waits for the one before it, and the
// pointing hand always shows the next.
#pragma once
#include <vector>

#include "interaction/legacy_drag_drop_scene.h"

namespace td {

class FacewashScene : public LegacyDragDropScene {
public:
    TD_SCRIPT(FacewashScene)
    void bind(Fields& f) override;
    void start() override;

    void OnTouchBegin() override;
    void OnTouchMoved() override;
    void OnTouchEnded() override;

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
    AudioClip soapSound, showerSound, brushingSound, gurgalSound;
    std::vector<AudioClip> sounds_line;  // [0] hello, [1] after the rinse, [2] all done

    // --- progress ------------------------------------------------------------------------------
    ObjRef currentCharacter;
    std::vector<ObjRef> arrayOfMouthFrames;      // "smile", "DirtyTeeths", "CleanTeeths"
    std::vector<ObjRef> arrayOfOpenMouthFrames;  // "smile", "openMouth (3)"
    std::vector<ObjRef> arrayOfSoapLayerTemp;    // patches already full
    bool soapWorkDone = false;
    bool waterWorkDone = false;
    bool isTeethClean = false;

    static constexpr float kLatherStep = 0.01f;  // patch opacity per tick under the soap
    static constexpr float kBrushStep = 0.005f;  // clean-teeth opacity per tick of brushing

private:
    void pickUpItem(Object& item);
    void rubSoap(Object& soap);
    void brushTeeth(Object& brush);
    void drink(Object& glass);
    void tapTheTap();
    void setBrushFrame(size_t index);
    Object* smile() const;
    Object* dirtyTeeth() const;
    Object* cleanTeeth() const;
    Object* openMouth() const;
    void indicatorAt(Vec3 p1, float angle, Vec3 p2);
    Routine HandWashEffect();
    Routine ResetFaceAfterTeethWash();
    Routine ResetFaceAfterGurgling();
};

}  // namespace td
