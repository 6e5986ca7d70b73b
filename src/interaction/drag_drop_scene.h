// The touch, drag and drop cycle that every gameplay scene runs. The scene file declares what
// can be touched (Draggable, DropTarget, RubArea, TapTarget on its objects); the scene script
// derives from DragDropScene and holds only its rules: which parts answer in which state
// (offers), what a tap, a drop or a rub does, and its success sequences. The kit runs the rest
// once: the one touch step per tick, pick-up, follow-the-finger, the drop tests, rubbing,
// snap-back, the hint hand, cheers, effects and the next button.
//
// The lock. `stop` is set while an item is held and while anything holds a busy token: a
// sequence given to lockDuring(), a routine that keeps `auto t = busy();`, finish(). Tokens go
// with their holders, so a sequence that ends, is killed or loses its object unlocks the scene.
//
//   void onDroppedOn(Object& item, Object& bowl) override {
//       lockDuring(sequence().then(tween::jump(item, bowl.position(), 1, 1, 1.0f))
//                            .call(item, [this, &item] { lower(item); hitEffect(item); nextIngredient(); }));
// A call bound to the item is skipped if the item is gone, so its reference is safe there.
//   }
//
// A touch that goes down on the UI (a button, a pop-up) never reaches the world behind it, nor do
// its moves and its lift.
#pragma once
#include <vector>

#include "interaction/drop_tests.h"
#include "interaction/parts.h"
#include "platform/core/math.h"
#include "platform/routine/busy.h"
#include "platform/scene/script.h"
#include "platform/tween/sequence.h"

namespace td {

class DragDropScene : public Script {
public:
    // The drag state, by the names scene descriptions use; the kit alone changes it.
    struct DragState {
        ObjRef myCamera;
        Vec3 location;         // world point of the last touch-down, z = 0
        ObjRef selectedItem;   // the held item
        bool stop = false;     // no new touch is taken
        Vec3 previousPosition; // where the held item was picked up: its way home
        Vec3 offset;           // item position minus the finger's world point at pick-up
        Vec3 curScreenPoint;
        Vec3 curPosition;
    };
    const DragState& drag() const { return drag_; }
    Object* held() const { return drag_.selectedItem.get(); }
    // Whether the scene's rules let the part on `object` answer now (checks from outside).
    bool offersNow(Object& object) { return offers(object); }

    // The scene's shared objects; a scene on the "gameplay" base finds them by their names.
    ObjRef indicator;
    ObjRef nextButton;
    ObjRef hitPS;
    ObjRef fireworkPS;

    void start() override;
    void touch() final;

    // --- what scene scripts call -------------------------------------------------------------
    [[nodiscard]] Busy::Token busy() { return lock_.hold(); }
    // The sequence holds the lock until it ends, is killed or loses its owner. Returns it.
    Sequence lockDuring(Sequence s);
    // Takes no touch for good: the scene is done and only its buttons answer.
    void finish();
    void revealNextButton();

    // Picks the item up under the finger (a tap that turns into a drag, a sheet torn off a roll).
    void pickUp(Object& item);
    // Lets the held item go without a snap-back: the success hand-off (hint hidden, cheer-up).
    void handOff();
    // Puts the held item home at once: shadow back, loop stopped, idle tweens restarted.
    void snapBack();
    // Lets go of the held item where it is, with its sortings and shadow back (a sheet falling to
    // the floor, a lever swinging home).
    void release();
    // Undoes what the pick-up did to an item's drawing (sorting raise, layer, canvas), at the point
    // a success sequence names. Snap-back and release do it themselves; a second call does nothing.
    void lower(Object& item);

    void showHint(const HintPath& hint);
    void hideHint();
    bool hintShowing() const;

    // A scene with cheers of its own plays those instead of the sound service's.
    virtual void cheerUp();
    void hitEffect(const Object& at);
    void hitEffect(Vec3 at);
    void fireworkEffect();

    Vec3 screenToWorld(Vec2 screen) const;
    Vec3 fingerWorld() const;

protected:
    // Scenes call this first in their bind().
    void bindKit(Fields& f);

    // --- events and rules, all optional ------------------------------------------------------
    // Whether the part on `object` answers now: the scene's state rules ("the soap until the face
    // is lathered"). Parts that are disabled or on inactive objects never answer.
    virtual bool offers(Object& /*object*/) { return true; }
    virtual void onTapped(Object& /*target*/) {}
    virtual void onPickedUp(Object& /*item*/) {}
    // Every move tick while the item is held, after it followed the finger.
    virtual void onDragged(Object& /*item*/) {}
    // Beyond the target's own list: only the object's own outline, say.
    virtual bool accepts(Object& /*item*/, Object& /*target*/) { return true; }
    // The first tick a drop test passes. The kit has handed the item off (not held any more, hint
    // hidden, cheer-up played); the scene runs its success sequence.
    virtual void onDroppedOn(Object& /*item*/, Object& /*target*/) {}
    // Each tick of rubbing contact, after the area's progress grew; then once when it is full.
    // The item stays held until the scene hands it off.
    virtual void onRubbed(Object& /*item*/, RubArea& /*area*/) {}
    virtual void onRubbedFull(Object& /*item*/, RubArea& /*area*/) {}
    // The finger lifted while the item was held anywhere but on a target.
    virtual void onReleased(Object& /*item*/) { snapBack(); }

private:
    void touchBegan();
    void touchMoved();
    void touchEnded();
    bool answers(Script& part, Object& o);
    void letGo(Object& item);
    void dropAndRub(Object& item, Draggable& how);

    struct Raised {
        ObjRef item;
        int by = 0;
        bool layer = false;
        ObjRef canvas;
    };
    DragState drag_;
    Busy lock_;
    std::vector<Raised> raised_;
    Busy::Token holding_;  // held from pick-up to let-go
    Busy::Token finished_;
    bool touchIgnored_ = false;  // the touch went down on the UI: its moves and lift stay there too

public:
    DragDropScene();
};

// On the main camera of a scene that wants one finger only: turns multi-touch off for the app.
class EnableDisableItems : public Script {
public:
    TD_SCRIPT(EnableDisableItems)
    void bind(Fields& f) override;
    void start() override;
    bool disableMutliTouch = false;
};

}  // namespace td
