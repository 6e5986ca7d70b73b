// The parts a cooking stage's scene file puts on its objects, beside the drag kit's Draggable,
// DropTarget, RubArea and TapTarget. They hold settings only; CookingStage (cooking_stage.h) runs
// them. See src/interaction/cooking/README.md for a stage written on them.
//
//   {"name": "burnerKnob", "sprite": {...}, "scripts": [{"class": "TapTarget"},
//     {"class": "BurnerSwitch", "fields": {"flames": ["Flame0", "Flame1"], "sound": "BurnerSound"}}]}
//   {"name": "oilBottle", "sprite": {...}, "scripts": [{"class": "Draggable", ...}, {"class": "Holder", "fields": {"in": -3}},
//     {"class": "Pour", "fields": {"tilt": -50.23, "point": [-2.02, -0.02], "exitX": -10}},
//     {"class": "Gate", "fields": {"after": ["burnerButton"], "until": "isOilDone"}}]}
//   {"name": "oilLayer", "scale": 0, "sprite": {...}, "scripts": [{"class": "LayerEffect", "fields": {"by": "oilBottle", "scale": 1}}]}
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"
#include "platform/tween/tween.h"

namespace td {

// A stove knob (or a blender switch): tapped once, it flips its sprite, lights its flames and
// starts its sound object. While `gates` is set and it is not lit, nothing else in the stage
// answers. The object also needs a TapTarget.
//
// A machine's switch (a blender: `runFor` > 0, usually with `gates` false and a Gate) is the
// stage's last action: from the tap on nothing answers, the machine runs for `runFor` seconds
// with `loop` on the loop channel while `shake` rattles about z, and then the stage is done.
class BurnerSwitch : public Script {
public:
    TD_SCRIPT(BurnerSwitch)
    void bind(Fields& f) override;

    std::vector<ObjRef> flames;  // particle effects, played when lit and stopped when the stage ends
    ObjRef sound;                // inactive until lit; carries its own looping audio source
    HintPath hint;               // shown from scene start until it is lit; none: no hint
    bool gates = true;

    float runFor = 0;         // a machine runs this long, then the stage ends; 0: a burner
    AudioClip loop;           // while the machine runs
    ObjRef shake;             // rattled while it runs (the blender's jar)
    float shakeStrength = 10; // degrees about z
    int vibrato = 4;
    float randomness = 80;
    bool shakeFades = false;

    bool lit = false;  // state
    bool hasHint() const { return !(hint.from == hint.to); }
    bool machine() const { return runFor > 0; }
};

// Something that slides into view when its turn comes and out when it is done: a tray, a bottle,
// the holder of a slice. What it carries (itself included) does not answer while it slides, so
// nothing is ever grabbed mid-way.
class Holder : public Script {
public:
    TD_SCRIPT(Holder)
    void bind(Fields& f) override;
    void awake() override;

    std::string axis = "x";  // "x" or "y": the world axis it slides along
    float inAt = 0;          // where it stops in view ("in" in the file)
    float outAt = -10;       // where it leaves to ("out")
    float time = 1;

    bool vertical = false;
    TweenRef slide;  // the running slide, if any
    bool sliding() const { return slide.isActive(); }
};

// A bottle, bowl or shaker emptied over its target: the pour sequence. At the drop it tilts to
// `tilt` while it jumps to `point`; on landing its particle child plays, its loop starts and the
// layer effects named after it run; after `pourTime` it turns upright, jumps home and slides out
// along x to `exitX`. A shaker (`shake`) rattles while it pours.
class Pour : public Script {
public:
    TD_SCRIPT(Pour)
    void bind(Fields& f) override;

    float tilt = 0;
    Vec3 point;
    float exitX = -10;
    std::string particle = "ParticlePS";  // child played while pouring; "" for none
    AudioClip sound;                      // once, on landing (the glug of the pour)
    AudioClip loop;
    std::string loopFrom = "landing";     // "landing" or "upright"
    std::string loopUntil = "tiltBack";   // "tiltBack", "upright" or "stage" (the stage's ambient loop)
    std::string cheer = "drop";           // when the cheer-up plays: "drop", "end" or "none"
    std::string lower = "end";            // when the held sortings go back down: "drop" or "end"
    std::vector<SpriteAsset> frames;      // [resting, pouring] pictures of the container, if any
    bool shake = false;
    float shakeStrength = 0.1f;
    int vibrato = 5;
    float randomness = 45;
    float pourTime = 2;
};

// A layer that changes when an item's step succeeds: oil spreading in the pan, the onion in the
// mixture, the contents leaving a bowl. The pour sequence runs the layers named after its
// container on landing; a stage runs any others with CookingStage::layers(name).
class LayerEffect : public Script {
public:
    TD_SCRIPT(LayerEffect)
    void bind(Fields& f) override;

    std::string by;              // the item's object name
    float scale = -1;            // uniform scale to reach; < 0 leaves it
    std::vector<float> moveLocal;  // [x, y] in the parent's space; empty leaves it
    float alpha = -1;            // opacity of white to reach; < 0 leaves the colour
    bool children = false;       // the colour goes to every child sprite instead of the object's own
    float time = 2;
};

// An egg that cracks: on the drop it turns upright while it jumps, in its tray's space, to
// `landLocal`, its animator plays the crack, and `wait` seconds later it is gone and what it made
// shows.
class CrackEgg : public Script {
public:
    TD_SCRIPT(CrackEgg)
    void bind(Fields& f) override;

    std::vector<float> landLocal{2.74f, 2.24f};
    float wait = 0.7f;
    std::string soundAt = "drop";  // when the crack is heard: "drop" or "landing"
};

// When the parts on this object answer, by the stage's flags: every flag in `after` is done and
// `until` is not. A flag is a bool field of the stage script (done when true) or an object field
// (done when cleared), by the name its scene file uses.
class Gate : public Script {
public:
    TD_SCRIPT(Gate)
    void bind(Fields& f) override;

    std::vector<std::string> after;
    std::string until;
};

// A tool tapped once that stamps what lies under it (a dough cutter): it jumps down onto `point`,
// comes down again there and hops away to `away`. It answers once only, whatever comes after.
// The object also needs a TapTarget.
class Cutter : public Script {
public:
    TD_SCRIPT(Cutter)
    void bind(Fields& f) override;

    Vec3 point;
    Vec3 away;
    float time = 1;     // the jump down
    float again = 0.5f; // the second press and the hop away, each

    bool used = false;  // state
};

// A knife that cuts on a board with its cutting loop: dropped on the board, it jumps to the
// board's child `landing`, hands over to the board's animator (which draws its own knife) and
// `loop` plays on the loop channel for `time` seconds.
class Knife : public Script {
public:
    TD_SCRIPT(Knife)
    void bind(Fields& f) override;

    std::string landing = "knifeObject";
    AudioClip loop;
    float time = 5.7f;
};

// The spoken line of a step: said once, the first time the parts on this object answer and the
// stage is not busy ("Now crack an egg into the pan!").
class StepLine : public Script {
public:
    TD_SCRIPT(StepLine)
    void bind(Fields& f) override;

    AudioClip line;
    float delay = 0.3f;

    bool said = false;  // state
};

}  // namespace td
