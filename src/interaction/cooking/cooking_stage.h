// The common shape of a cooking stage, on the drag kit. A stage script derives from CookingStage
// and keeps only its own rules and success sequences; its scene file declares the cooking parts
// (cooking_parts.h) with their parameters. The kit runs, once for every stage:
//
// - the burner: its hint from scene start, nothing else answering until the knob is tapped, the
//   knob flipped, flames and burner sound on, then onBurnerLit();
// - holders: slideIn()/slideOut(), and nothing they carry answering while they slide;
// - gates: a Gate part opens and closes its object by the stage's own flags;
// - the pour sequence (pour()), cracking an egg (crack()), layer effects (layers());
// - snap-back in the parent's space, so an item on a tray goes home on the tray;
// - the ambient loop (a sizzle started by a step and kept by the stage): a snap-back, which
//   silences the loop channel, starts it again, and the stage stops it when its step is over or
//   when the stage is done;
// - step lines: a StepLine part speaks when its step opens;
// - the end (stageDone()): the next button, no more touches, loops and burners off, and the
//   statics the scene file names in `completes` set (the dish counts as cooked only there).
//
//   bool stageOffers(Object& o) override { return &o != egg.get() || !isEggDone; }
//   void onDroppedOn(Object& bottle, Object&) override {
//       pour(bottle, [this] { isOilDone = true; fireworkEffect(); slideIn(*eggTray); });
//   }
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "interaction/cooking/cooking_parts.h"
#include "interaction/drag_drop_scene.h"

namespace td {

class CookingStage : public DragDropScene {
public:
    void start() override;
    void update() override;

    // --- for stage scripts ----------------------------------------------------------------------
    // The slide of the Holder on `holder` (a tray, a bottle, a slice's holder), into view or out.
    TweenRef slideIn(Object& holder);
    TweenRef slideOut(Object& holder);
    // The Holder carrying `item` (itself or an ancestor), or null.
    static Holder* holderOf(const Object& item);

    // The pour sequence of `container` (the one just handed off), by its Pour part; the stage is
    // locked until `done` has run, so `done` may start whatever comes next.
    Sequence pour(Object& container, std::function<void()> done);
    // The egg just handed off cracks by its CrackEgg part; `cracked` runs once the egg is gone.
    Sequence crack(Object& egg, const AudioClip& sound, std::function<void()> cracked,
                   std::function<void()> landed = {});
    // The layer effects named after `by`, played together as one sequence step.
    Sequence layers(const std::string& by);
    // The cutter just tapped stamps by its Cutter part, once: `landed` runs as it first comes
    // down, `done` once it has hopped away. The stage is locked until then.
    Sequence stamp(Object& cutter, std::function<void()> landed, std::function<void()> done);
    // The knife just handed off cuts on `board` by its Knife part: it lands, the board's animator
    // cuts with the loop playing, and `done` runs when the cutting time is over (loop stopped).
    Sequence chop(Object& knife, Object& board, std::function<void()> done);

    // A loop the stage keeps on the loop channel until stopAmbient() or the end of the stage.
    void startAmbient(const AudioClip& clip);
    void stopAmbient();
    bool ambientOn() const { return !ambient_.empty(); }

    // The stage's last action: the next button, and nothing answers any more.
    void stageDone();

    bool burnerLit() const;
    // Whether the stage flag (a bool or object field of this script) counts as done.
    bool flagDone(const std::string& name) const;

    // Set with the scene: statics set when the stage is done, "Class.field=value".
    std::vector<std::string> completes;
    // The burner knob while it is unlit; cleared when it is used, so a Gate can name it.
    ObjRef burnerButton;

protected:
    // Stage scripts call this first in their bind().
    void bindStage(Fields& f);

    // The stage's own rule of what answers, on top of the kit's burner, holders and gates.
    virtual bool stageOffers(Object& /*object*/) { return true; }
    virtual void onBurnerLit() {}
    // A machine's switch (BurnerSwitch with runFor): its run is over, just before the stage ends.
    virtual void onMachineStopped() {}
    // A pour has landed at its point: its particle, loop and layers have started.
    virtual void onPourLanded(Object& /*container*/) {}
    virtual void onStageTapped(Object& /*target*/) {}
    // Whether the success hand-off of `item` plays a cheer-up; by default its Pour part says.
    virtual bool cheersAtDrop(Object& item);

    bool offers(Object& object) final;
    void onTapped(Object& target) final;
    void onPickedUp(Object& item) override;
    // Snap-back in the parent's space, and the ambient loop back on. Stages that add to it call it.
    void onReleased(Object& item) override;
    void cheerUp() override;

private:
    void light(BurnerSwitch& burner);
    void runMachine(BurnerSwitch& machine);
    void landed(Object& container, const Pour& how);
    bool gateOpen(const Gate& gate) const;
    void sayStepLines();
    void applyCompletes() const;

    std::vector<BurnerSwitch*> burners_;
    std::vector<LayerEffect*> layers_;
    std::vector<StepLine*> lines_;
    AudioClip ambient_;
    ObjRef picked_;        // the item taken last, until it is dropped or let go
    ObjRef pickedParent_;  // its parent and place there at pick-up: the way home
    Vec3 pickedLocal_;
    bool handingOff_ = false;
};

namespace cooking {

// Little looks that stages share.
// Throbs to invite a touch: down by 0.05 of its x scale over 0.5 s, again and again.
TweenRef throb(Object& item);
// A colour tween to white with `alpha`.
TweenRef fadeTo(Object& item, float alpha, float time);
// White with `alpha` at once.
void setAlpha(Object& item, float alpha);
// A progress bar's filled image (a UI image with a fill amount), kept in 0..1.
void setFill(Object* bar, float amount);
// The sprite's picture.
void showFrame(Object& item, const SpriteAsset& frame);
// Enables the animator and plays its default state from the start (a crack, a cut).
void playAnimator(Object& item);
// From now on the item is tapped, not dragged: its Draggable off, its TapTarget on.
void dragToTap(Object& item);
// Lists of items set with the scene.
bool has(const std::vector<ObjRef>& list, const Object* item);
void remove(std::vector<ObjRef>& list, const Object* item);

}  // namespace cooking

}  // namespace td
