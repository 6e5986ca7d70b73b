// The name-matching game: cards are dealt out to random spots, so every play looks different, and
// a row of places waits for them. A card belongs on any place of its own name (here: its colour),
// so two places of one name take two cards of that name in either order.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "interaction/minigame/completion_latch.h"

namespace td {

class MiniGame_4 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_4)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfObjects;       // each named after the place it belongs on
    std::vector<Vec3> arrayOfObjectsPoints;   // spots to deal to, at least one per object
    std::vector<ObjRef> arrayOfPlaces;
    AudioClip wrongSound;                     // optional: let go on a place of another name
    AudioClip introLine;                      // optional

    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kDealSeconds = 1.0f;
    static constexpr float kBounceGrow = 0.2f;

protected:
    bool offers(Object& o) override;
    void onPickedUp(Object& item) override;
    bool accepts(Object& item, Object& target) override;
    void onDroppedOn(Object& item, Object& place) override;
    void onReleased(Object& item) override;

private:
    Routine deal();
    CompletionLatch done_;
};

}  // namespace td
