// The interaction parts a scene file puts on its objects. They hold only their settings (and a
// rub area its progress); the scene's DragDropScene finds them under the finger, runs the cycle
// and tells the scene script what happened. A part answers while its object is active and the
// part is enabled, and while the scene script's offers() agrees.
//
//   {"name": "apple", "sprite": {...}, "scripts": [{"class": "Draggable", "fields": {
//       "hint": {"from": [3.3, -1.2], "angle": 0, "to": [4.5, -2.4]}}}]}
//   {"name": "basket", "collider": {...}, "scripts": [{"class": "DropTarget", "fields": {"test": "pivotInCollider"}}]}
//   {"name": "dirtyStar", "sprite": {...}, "scripts": [{"class": "RubArea", "fields": {"test": "overlapSprite", "step": 0.01}}]}
//   {"name": "door", "sprite": {...}, "scripts": [{"class": "TapTarget"}]}
//
// When several parts lie under the finger, the one first in the scene file wins.
#pragma once
#include <string>
#include <vector>

#include "interaction/drop_tests.h"
#include "platform/scene/script.h"

namespace td {

// Something the child picks up and drags.
class Draggable : public Script {
public:
    TD_SCRIPT(Draggable)
    void bind(Fields& f) override;
    void awake() override;

    std::string hit = "sprite";  // which bounds take the touch: "sprite" or "collider"
    int raise = 100;             // sorting orders go up by this while held
    bool characterLayer = false; // drawn on "Character_Layer" while held
    bool follow = true;          // false: the item stays put and the scene draws from it (a line)
    bool physicsMove = false;    // follows by physics moves, so it pushes what it meets
    std::vector<float> area;     // [minX, minY, maxX, maxY]: the item is kept inside while held
    bool pauseTweens = true;     // an idle pulse freezes while held and restarts on the way home
    bool raiseCanvas = false;    // the first UI canvas under the item rises with its sprites
    HintPath hint;               // where the hand points while the item is held; none: it hides
    bool keepHint = false;       // the hand is left as it is (a lever pulled while it points elsewhere)
    bool keepOffset = true;      // false: the pivot goes to the finger itself (a lever's knob)

    Bounds hitBounds = Bounds::Sprite;
    bool hasHint() const { return !(hint.from == hint.to); }
    bool confined() const { return area.size() == 4; }
    Vec3 confine(Vec3 p) const;
};

// Where a held item may be dropped. The scene's accepts() may narrow it further (only the
// object's own outline, say).
class DropTarget : public Script {
public:
    TD_SCRIPT(DropTarget)
    void bind(Fields& f) override;
    void awake() override;

    std::string test = "pivotInCollider";
    std::string point;                 // the item's child for "childPoint" (its first child if empty)
    std::vector<std::string> accepts;  // names of the items it takes; empty: any

    DropKind kind = DropKind::PivotInCollider;
    bool takes(const Object& item) const;
};

// A place that a held item rubs: every tick of contact adds `step` to its progress until it
// reaches `until`. The progress can show on the area itself.
class RubArea : public Script {
public:
    TD_SCRIPT(RubArea)
    void bind(Fields& f) override;
    void awake() override;

    std::string test = "overlap";
    std::string point;
    std::vector<std::string> accepts;
    float step = 0.005f;
    float until = 1.0f;
    // "none"; "alpha": the sprite's opacity is the progress (lather appears); "fade": it is one
    // minus the progress (lather rinsed away); "fill": the UI image's fill amount.
    std::string show = "none";
    AudioClip loop;  // plays on the loop channel while rubbing, if it is not playing already

    float progress = 0;  // state

    DropKind kind = DropKind::Overlap;
    bool takes(const Object& item) const;
    bool full() const { return progress >= until - 1e-4f; }
    // Adds one step and shows it; true on the tick the progress reaches its end.
    bool rub();
    void showProgress();
};

// Something the child taps: a door, a knob, a tummy.
class TapTarget : public Script {
public:
    TD_SCRIPT(TapTarget)
    void bind(Fields& f) override;
    void awake() override;

    std::string hit = "sprite";
    bool click = true;  // buttonClick before the scene's tap action

    Bounds hitBounds = Bounds::Sprite;
};

}  // namespace td
