// The first form of the drag kit, kept only while the scenes move onto DragDropScene.
// The pick-up, drag and drop cycle that nearly every gameplay scene runs. A scene script derives
// from LegacyDragDropScene and says only what is its own: the candidates for the current state, the
// drop test, the hint points and the success sequence. Everything else (the three touch steps,
// pick-up, snap-back, the hint hand, cheers and effects) lives here once.
#pragma once
#include <vector>

#include "interaction/drop_tests.h"
#include "platform/core/math.h"
#include "platform/scene/components.h"
#include "platform/scene/script.h"

namespace td {

class LegacyDragDropScene : public Script {
public:
    // --- drag state --------------------------------------------------------------------------
    ObjRef myCamera;
    Vec3 location;
    ObjRef selectedItem;
    bool stop = false;
    Vec3 previousPosition;
    Vec3 offset;
    Vec3 curScreenPoint;
    Vec3 curPosition;

    // --- the scene's shared objects (set with the scene) --------------------------------------
    ObjRef indicator;
    ObjRef nextButton;
    ObjRef hitPS;
    ObjRef fireworkPS;

    void start() override;
    // One touch step per tick: begin, else end, else move.
    void touch() override;

    virtual void OnTouchBegin();
    virtual void OnTouchMoved();
    virtual void OnTouchEnded();

    // --- the shared pieces scene scripts call ------------------------------------------------
    // The first of `candidates` whose bounds hold `point` (x and y only), or null.
    static Object* firstHit(const std::vector<ObjRef>& candidates, Vec3 point, Bounds bounds);
    static bool contains(const Object& o, Vec3 point, Bounds bounds);

    void pickUp(Object& item);
    // The first half of every touch-move step: the held item follows the finger, keeping the
    // point where it was grabbed. Returns the item, or null when nothing is held.
    Object* followFinger();
    void successHandOff(Object& item);
    void snapBack();

    void showHint(Vec3 p1, float angle, Vec3 p2, float loopTime = 0.5f);
    void hideHint();
    bool hintShowing() const;
    // A scene with cheers of its own plays those instead of the sound service's.
    virtual void cheerUp();
    void hitEffect(const Object& item);
    void fireworkEffect();
    void revealNextButton();

    // Every sprite of the item and its descendants, shadows included.
    static void raiseSorting(Object& item, int delta);
    static void setSortingLayerDeep(Object& item, SortingLayer layer);
    static Object* shadowOf(const Object& item);  // child "shadow" or "Shadow"

    // Drop tests.
    static bool pivotInCollider(const Object& item, const Object& target);
    static bool pivotInSprite(const Object& item, const Object& target);
    static bool overlap(const Object& item, const Object& target, Bounds targetBounds = Bounds::Collider);
    static bool childPoint(const Object& item, const Object& child, const Object& target);

    Vec3 screenToWorld(Vec2 screen) const;

protected:
    void bindDragFields(Fields& f);

    // --- hooks -------------------------------------------------------------------------------
    // The item under `location` that may be picked up now, or null. Tap-only objects are handled
    // here too: run the tap action and return null.
    virtual Object* candidateAt(Vec3 /*point*/) { return nullptr; }
    // Where the hint points while `item` is held; false hides the hint instead.
    virtual bool hintFor(const Object& /*item*/, Vec3& /*p1*/, float& /*angle*/, Vec3& /*p2*/) { return false; }
    // Checked every move tick while an item is held.
    virtual bool dropTest(Object& /*item*/) { return false; }
    // Runs after the hand-off (hint hidden, cheer played). The sequence must clear `stop`.
    virtual void successSequence(Object& /*item*/) {}
    // Extra work a scene adds to a pick-up or a snap-back.
    virtual void afterPickUp(Object& /*item*/) {}
    virtual void afterSnapBack(Object& /*item*/) {}

    // Bedroom and dress-up move held sprites onto the character layer.
    bool useCharacterLayer = false;
    // Scenes that keep the hint up after a drag say so.
    bool hideHintOnSnapBack = true;
};


}  // namespace td
