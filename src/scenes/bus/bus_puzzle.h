// The bus puzzle: loose parts of the school bus and its outline, one shape per part. The child
// drags each part onto its own shape (the mini-game form of the drag cycle: Draggable parts,
// DropTarget "pivotInSprite" outlines, a part taken only by its own outline); it snaps in and the
// shape bounces. After the last part's bounce the finished bus fades in, a line is said and the
// next button shows, once.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class Bus_Puzzle : public DragDropScene {
public:
    TD_SCRIPT(Bus_Puzzle)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfObjects;         // the loose parts; part i belongs to outline i
    std::vector<ObjRef> arrayOfObjectsOutline;  // sprites, each with an animator (the highlight), off at start
    ObjRef full_bus;                            // the finished picture, fully transparent at start
    std::vector<AudioClip> sounds_lines;        // [0] at the start, [1] when the bus is complete

    int selectedIndex = -1;
    bool completed = false;

    static constexpr float kPulse = 0.05f, kPulseSeconds = 1.0f;
    static constexpr float kBounce = 0.1f, kBounceSeconds = 0.3f;
    static constexpr float kSettleSeconds = 1.0f, kRevealSeconds = 1.5f, kUnlitSeconds = 0.1f;

protected:
    bool offers(Object& object) override;
    bool accepts(Object& item, Object& target) override;
    void onPickedUp(Object& part) override;
    void onReleased(Object& part) override;
    void onDroppedOn(Object& part, Object& outline) override;

private:
    static int indexOf(const std::vector<ObjRef>& list, const Object& o);
    void complete();
};

}  // namespace td
