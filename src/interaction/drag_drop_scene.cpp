/*
 * Turns one finger's touches into taps, drags, drops and rubs that a scene script answers. A
 * touch-down finds one part and either taps it or picks its object up; moves carry the held object
 * and test it against targets and rub areas; the lift goes to onReleased(). A hold ends through
 * handOff(), snapBack() or release(), which clear selectedItem and the holding token. After
 * handOff() the raised sorting stays until the scene calls lower(). Holds, sequences and finish()
 * share one lock, which drag_.stop mirrors.
 */
#include "interaction/drag_drop_scene.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
// Visits the scripts that are a Part or derive from it, so one object may carry several. The size
// is read afresh on each step, which lets the list grow while f runs.
template <class Part, class F> void eachPart(Object& o, F&& f) {
    for (size_t i = 0; i < o.scripts().size(); ++i)
        if (auto* p = dynamic_cast<Part*>(o.scripts()[i].get())) f(*p);
}

// Searches depth first, a child's whole subtree before its next sibling. The item's own canvas is
// not considered.
Object* firstCanvasUnder(Object& item) {
    for (auto& c : item.children()) {
        if (c->canvas) return c.get();
        if (Object* deeper = firstCanvasUnder(*c)) return deeper;
    }
    return nullptr;
}
}  // namespace

// The lock gets the flag's address, which is why no touch method here writes drag_.stop itself.
DragDropScene::DragDropScene() { lock_.mirrorInto(&drag_.stop); }

void DragDropScene::bindKit(Fields& f) {
    f.field("indicator", indicator).optional()
        .field("nextButton", nextButton).optional()
        .field("hitPS", hitPS).optional()
        .field("fireworkPS", fireworkPS).optional();
    f.field("myCamera", drag_.myCamera).state()
        .field("location", drag_.location).state()
        .field("selectedItem", drag_.selectedItem).state()
        .field("stop", drag_.stop).state()
        .field("previousPosition", drag_.previousPosition).state()
        .field("offset", drag_.offset).state()
        .field("curScreenPoint", drag_.curScreenPoint).state()
        .field("curPosition", drag_.curPosition).state();
}

void DragDropScene::start() {
    Scene* s = scene();
    if (!s) return;
    drag_.myCamera = s->mainCamera();
    // The gameplay base names them so; a scene file may point elsewhere.
    auto fallback = [s](ObjRef& ref, const char* path) {
        if (!ref) ref = s->find(path);
    };
    fallback(indicator, "indicator");
    fallback(nextButton, "Canvas/nextButton");
    fallback(hitPS, "hitPS");
    fallback(fireworkPS, "fireworkPS");
}

Vec3 DragDropScene::screenToWorld(Vec2 screen) const {
    Vec2 w = td::screenToWorld(engine(), screen);
    return {w.x, w.y, 0};
}

Vec3 DragDropScene::fingerWorld() const { return screenToWorld(engine().input.touchPosition()); }

// --- the touch dispatch: one step per tick ------------------------------------------------------
void DragDropScene::touch() {
    const Input& in = engine().input;
    // Down is tested before held, so a tick that reports both starts the touch and moves nothing
    // yet.
    if (in.touchDown()) touchBegan();
    else if (in.touchUp()) touchEnded();
    else if (in.touchHeld()) touchMoved();
}

bool DragDropScene::answers(Script& part, Object& o) { return part.enabled && offers(o); }

void DragDropScene::touchBegan() {
    drag_.location = fingerWorld();
    // Worked out on each touch-down, even while the scene is locked, so the moves and the lift of
    // this touch know where it began.
    touchIgnored_ = uiObjectAt(engine(), engine().input.touchPosition()) != nullptr;
    if (touchIgnored_ || drag_.stop) return;
    Scene* s = scene();
    if (!s) return;

    // The first answering part under the finger, in the order of the scene file.
    Object* hit = nullptr;
    bool tap = false;
    const Vec3 at = drag_.location;
    s->forEachActive([&](Object& o) {
        // The walk goes on after a hit, so this check and the ones in the lambdas keep the first.
        // On an object with both parts answering, the Draggable wins because it is asked first.
        if (hit) return;
        eachPart<Draggable>(o, [&](Draggable& d) {
            if (!hit && answers(d, o) && drop::contains(o, at, d.hitBounds)) hit = &o;
        });
        eachPart<TapTarget>(o, [&](TapTarget& t) {
            if (!hit && answers(t, o) && drop::contains(o, at, t.hitBounds)) {
                hit = &o;
                tap = true;
            }
        });
    });
    if (!hit) return;
    // Acts only after the walk is over, since a pick-up or a tap may switch objects on or off.
    if (!tap) {
        pickUp(*hit);
        return;
    }
    if (auto* t = hit->script<TapTarget>(); t && t->click) sound::click();
    onTapped(*hit);
}

void DragDropScene::touchMoved() {
    if (touchIgnored_) return;
    Object* item = held();
    if (!item) return;
    Draggable* how = item->script<Draggable>();
    Vec2 p = engine().input.touchPosition();
    drag_.curScreenPoint = {p.x, p.y, 0};
    drag_.curPosition = screenToWorld(p) + drag_.offset;
    if (how) drag_.curPosition = how->confine(drag_.curPosition);
    // With follow off the item stays put, but curPosition is still updated for onDragged() to use.
    if (!how || how->follow) {
        if (how && how->physicsMove) physics::movePosition(*item, drag_.curPosition.xy());
        else item->setPosition(drag_.curPosition);
    }
    onDragged(*item);
    // onDragged() may have let the item go, and an item no longer held must not be dropped or
    // rubbed.
    if (held() == item && how) dropAndRub(*item, *how);
}

void DragDropScene::dropAndRub(Object& item, Draggable&) {
    Scene* s = scene();
    if (!s) return;
    const Vec3 finger = fingerWorld();
    Object* target = nullptr;
    std::vector<RubArea*> rubbed;
    // This walk only collects; the scene's callbacks run after it, so they can change objects
    // without disturbing it.
    s->forEachActive([&](Object& o) {
        if (&o == &item) return;
        eachPart<DropTarget>(o, [&](DropTarget& t) {
            if (!target && answers(t, o) && t.takes(item) && accepts(item, o) && drop::passes(t.kind, item, o, t.point, finger))
                target = &o;
        });
        eachPart<RubArea>(o, [&](RubArea& r) {
            // A full area is passed over, so onRubbedFull() doesn't come again on later ticks
            // while it stays full.
            if (!r.full() && answers(r, o) && r.takes(item) && drop::passes(r.kind, item, o, r.point, finger)) rubbed.push_back(&r);
        });
    });
    // A drop beats rubbing: when a target passes, the areas touched in the same tick gain no
    // progress.
    if (target) {
        // This gives up the hold's token, so from here the scene stays locked only if
        // onDroppedOn() takes a token of its own, as lockDuring() does.
        handOff();
        onDroppedOn(item, *target);
        return;
    }
    for (RubArea* area : rubbed) {
        if (!area->loop.empty() && !sound::loopPlaying()) sound::loop(area->loop);
        const bool nowFull = area->rub();
        onRubbed(item, *area);
        // On the filling tick both callbacks run, onRubbed() first. A hand-off inside onRubbed()
        // doesn't hold this one back, because held() is checked after both.
        if (nowFull) onRubbedFull(item, *area);
        if (held() != &item) return;  // the scene handed it off
    }
}

void DragDropScene::touchEnded() {
    if (touchIgnored_) {
        touchIgnored_ = false;
        return;
    }
    // After a drop or another hand-off nothing is held, so the lift goes by without a snap-back.
    if (Object* item = held()) onReleased(*item);
}

// --- the cycle -----------------------------------------------------------------------------------
void DragDropScene::pickUp(Object& item) {
    // A second pick-up would overwrite previousPosition, and the first item would lose its way
    // home.
    if (held()) return;
    sound::click();
    drag_.selectedItem = &item;
    drag_.previousPosition = item.position();
    holding_ = busy();
    Draggable* how = item.script<Draggable>();
    // Stops idle tweens from pulling against the finger. snapBack() and release() test the same
    // condition, so only what was paused is started again; handOff() leaves the tweens paused.
    if (!how || how->pauseTweens) tween::pause(item);
    // Records what is applied to this item, so lower() can undo exactly that later, even when
    // another item is held by then.
    Raised r{&item, how ? how->raise : 100, how && how->characterLayer, {}};
    raiseSorting(item, r.by);
    if (r.layer) setSortingLayerDeep(item, SortingLayer::Character);
    if (how && how->raiseCanvas)
        if (Object* c = firstCanvasUnder(item)) {
            c->canvas->order += r.by;
            r.canvas = c;
        }
    raised_.push_back(r);
    if (Object* sh = shadowOf(item)) sh->setActive(false);
    if (how && how->hasHint()) showHint(how->hint);
    else if (!how || !how->keepHint) hideHint();
    // An item at x = 3 gripped at x = 2.5 gets an offset of 0.5, so a finger at 4 puts it at 4.5.
    // With a zero offset its position would jump to the finger.
    drag_.offset = how && !how->keepOffset ? Vec3{} : item.position() - fingerWorld();
    onPickedUp(item);
}

void DragDropScene::lower(Object& item) {
    for (auto it = raised_.begin(); it != raised_.end(); ++it) {
        if (it->item.get() != &item) continue;
        // Takes the raise off again instead of restoring a saved order, so changes made to the
        // sorting in the meantime are kept.
        raiseSorting(item, -it->by);
        if (it->layer) setSortingLayerDeep(item, SortingLayer::Default);
        if (Object* c = it->canvas.get(); c && c->canvas) c->canvas->order -= it->by;
        // The loop must end right after this, because erasing makes the iterator invalid for
        // another step.
        raised_.erase(it);
        break;
    }
    // Items that are gone need no lowering.
    std::erase_if(raised_, [](const Raised& x) { return !x.item; });
}

// The common end of snapBack() and release(). handOff() doesn't come through here: it leaves the
// shadow off, the loop playing and the sorting raised for the success sequence to deal with.
void DragDropScene::letGo(Object& item) {
    if (Object* sh = shadowOf(item)) sh->setActive(true);
    sound::stopLoop();
    hideHint();
    lower(item);
    drag_.selectedItem.reset();
    holding_.release();
}

void DragDropScene::handOff() {
    // With nothing held there is no cheer either, so a repeated call can't cheer twice for one
    // item.
    if (!held()) return;
    drag_.selectedItem.reset();
    holding_.release();
    hideHint();
    cheerUp();
}

void DragDropScene::snapBack() {
    Object* item = held();
    if (!item) return;
    Draggable* how = item->script<Draggable>();
    // Restarting comes before the position is set, so home has the last word over whatever the
    // tweens put there. release() plays them on from where they paused instead.
    if (!how || how->pauseTweens) tween::restart(*item);
    item->setPosition(drag_.previousPosition);
    letGo(*item);
}

void DragDropScene::release() {
    Object* item = held();
    if (!item) return;
    Draggable* how = item->script<Draggable>();
    if (!how || how->pauseTweens) tween::play(*item);
    letGo(*item);
}

// The token sits in a member that no method here clears, so the lock lasts as long as the script.
void DragDropScene::finish() { finished_ = busy(); }

Sequence DragDropScene::lockDuring(Sequence s) {
    lock_.holdDuring(s);
    return s;
}

void DragDropScene::revealNextButton() {
    if (Object* b = nextButton.get()) b->setActive(true);
}

// --- hint, cheers, effects -------------------------------------------------------------------------
void DragDropScene::showHint(const HintPath& hint) {
    Object* hand = indicator.get();
    if (!hand) return;
    // Without this, a hint shown while another is running would leave two endless moves pulling at
    // the hand.
    tween::kill(*hand);
    hand->setActive(true);
    hand->setPosition(hint.from);
    hand->setEulerAngles({0, 0, hint.angle});
    hand->localScale = {1, 1, 1};
    // Taps towards the target and jumps back each loop; never back and forth.
    tween::move(*hand, hint.to, hint.loop).loops(-1, LoopType::Restart);
}

void DragDropScene::hideHint() {
    Object* hand = indicator.get();
    if (!hand) return;
    // The endless move is only paused; the next showHint() kills it before starting its own.
    tween::pause(*hand);
    hand->setActive(false);
}

bool DragDropScene::hintShowing() const {
    Object* hand = indicator.get();
    return hand && hand->activeSelf();
}

void DragDropScene::cheerUp() { sound::cheer(); }

void DragDropScene::hitEffect(const Object& at) { hitEffect(at.position()); }

void DragDropScene::hitEffect(Vec3 at) {
    // The sound doesn't depend on the particle object, so a scene without one is still heard.
    sound::hit();
    if (Object* ps = hitPS.get()) {
        ps->setPosition(at);
        particles::play(*ps);
    }
}

void DragDropScene::fireworkEffect() {
    sound::hit();
    if (Object* ps = fireworkPS.get()) {
        // The burst is placed at the world's origin, wherever the item that earned it may be.
        ps->setPosition({0, 0, 0});
        particles::play(*ps);
    }
}

// --- one finger only -------------------------------------------------------------------------------
void EnableDisableItems::bind(Fields& f) { f.field("disableMutliTouch", disableMutliTouch).optional(); }

void EnableDisableItems::start() {
    // Works in one direction: a false field leaves the app's setting as it is and doesn't turn
    // multi-touch back on.
    if (disableMutliTouch) engine().input.multiTouchEnabled = false;
}

}  // namespace td
