// The sum machine: a bobbing machine shows a small sum or difference, the objects of each number
// tumble into a tray so the child can count them, and three answer boxes pop up; the child carries
// the box with the result onto the answer slot. Then the board clears and offers the next and the
// refresh buttons.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/core/random.h"

namespace td {

class MiniGame_3 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_3)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    ObjRef flootingMachine;
    std::vector<ObjRef> arrayOfMainOperands;        // 2 labels, scale 0 at start
    ObjRef operatorSign;                            // a label, scale 0 at start
    std::vector<ObjRef> arrayOfAnswerBoxes;         // 3 labels: label i is on box i
    std::vector<ObjRef> arrayOfBoxesToDrag;         // 3 boxes, scale 0 at start
    std::vector<ObjRef> arrayOfObjectsToCreate;     // templates of the counted objects
    std::vector<ObjRef> arrayOfBoxes;               // the 2 trays
    std::vector<Vec3> arrayOfBoxesInserionPoint;    // where each tray's objects appear
    ObjRef destinationBox;                          // the answer slot
    AudioClip wrongsound;
    AudioClip popSound;                             // optional: each counted object as it drops in
    ObjRef introTitle;
    ObjRef refreshButton;

    // --- state ---------------------------------------------------------------------------------
    int endAnswer = 0;
    std::vector<ObjRef> arrayOfObjectsTemp;
    bool answered = false;

    static constexpr float kTitleDownY = -0.25f;
    static constexpr float kTitleUpY = 3.12f;
    static constexpr float kBob = 0.05f;
    static constexpr float kBoxScale = 0.7898893f;
    static constexpr float kSayGap = 0.75f;  // between the numbers and the sign said aloud
    static constexpr int kLandingDraws = 12;

protected:
    void onPickedUp(Object& item) override;
    bool accepts(Object& item, Object& target) override;
    void onDroppedOn(Object& box, Object& slot) override;
    void onReleased(Object& item) override;
    void cheerUp() override;

private:
    Routine valueRoutine();
    Routine answerRoutine();
    Routine clearingRoutine();
    int numberOnBox(Object& box) const;
    Vec3 landingPoint(Vec2 centre, Vec2 size, Random& random) const;
    mutable std::vector<Vec3> landed_;  // this tray's landing points so far
    void writeLabel(const ObjRef& label, const std::string& text);
};

}  // namespace td
