// The counting game: a card shows some copies of one animal, three boxes carry numbers, and the
// child carries the box with the right count onto the answer box. Three plays in a row, each with
// new numbers and a new animal, then back to the classroom.
#pragma once
#include <string>
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class MiniGame_2 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_2)
    void bind(Fields& f) override;
    void start() override;

    // Deals the counts onto the boxes and pops the animals up: one play.
    void FillTheBoxes();
    // Bound to the next button: another play, or back to the classroom after the third. Runs once
    // however often the button is tapped.
    void NextCount();

    // Next-button presses in this game today; the third one leads back to the classroom.
    static inline Static<int> count_press{"MiniGame_2.count_press"};
    static constexpr int kPlays = 3;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfAnimals;         // templates, at a small scale; copies grow to 1
    ObjRef PopUp;                               // its children are the animals' places, in order
    std::vector<std::string> arrayOfEquations;  // candidate counts ("1" .. "9"), all different
    std::vector<ObjRef> arrayOfTextBoxes;       // three labels; a label's parent's parent is its box
    std::vector<ObjRef> arrayOfBoxesToDrag;     // the three number boxes
    ObjRef FillingBox;                          // the answer box; its name is set to the answer
    AudioClip wrongSound;                       // optional: a wrong box let go on the answer box

    // --- state ---------------------------------------------------------------------------------
    int randomEquationNumber = -1;
    std::vector<ObjRef> animals;  // the copies of this play
    bool nextPressed = false;

    static constexpr float kPulseSeconds = 1.0f;
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kCountGap = 0.7f;  // between the numbers said while counting the animals

protected:
    void onPickedUp(Object& item) override;
    bool accepts(Object& item, Object& target) override;
    void onDroppedOn(Object& box, Object& target) override;
    void onReleased(Object& item) override;
    void cheerUp() override {}  // the animals are counted aloud first, then cheered

private:
    Routine countAloud(int n);
    int answer() const;
};

}  // namespace td
