// The outline game: loose objects and, on the board, one outline each. The child carries each
// object onto its own outline; it snaps in, says its name, the outline bounces, and once every
// object sits in its outline the next button shows.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "interaction/minigame/completion_latch.h"

namespace td {

class MiniGame_1 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_1)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene: object i belongs in outline i -------------------------------------
    std::vector<ObjRef> arrayOfObjects;
    std::vector<ObjRef> arrayOfObjectsOutline;
    ObjRef introTitle;
    AudioClip wrongSound;  // optional: let go over another object's outline
    AudioClip introLine;   // optional: what to do, said as the title drops in

    int selectedIndex = -1;

    static constexpr float kTitleDownY = -1.47f;
    static constexpr float kTitleUpY = 2.18f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr float kBounceGrow = 0.2f;
    static constexpr float kBounceSeconds = 0.5f;

protected:
    bool offers(Object& o) override;
    void onPickedUp(Object& item) override;
    bool accepts(Object& item, Object& target) override;
    void onDroppedOn(Object& item, Object& outline) override;
    void onReleased(Object& item) override;

private:
    int indexOf(const std::vector<ObjRef>& list, const Object& o) const;
    CompletionLatch done_;
};

}  // namespace td
