/*
 * Runs one drag at a time, from touch to either a success or a snap-back. OnTouchBegin asks
 * candidateAt for an item and pickUp prepares it; each move step then places it under the finger
 * and runs dropTest. A passing test hands the item to successSequence, while lifting the finger
 * first sends it home through snapBack. selectedItem says what is held, and stop bars new pick-ups
 * from pickUp until snapBack or the success sequence clears it.
 */
#include "interaction/legacy_drag_drop_scene.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/sound_manager.h"

namespace td {

void LegacyDragDropScene::bindDragFields(Fields& f) {
    f.field("indicator", indicator)
        .field("nextButton", nextButton)
        .field("hitPS", hitPS)
        .optional()
        .field("fireworkPS", fireworkPS)
        .optional();
}

void LegacyDragDropScene::start() {
    if (Scene* s = scene()) myCamera = s->mainCamera();
}

void LegacyDragDropScene::touch() {
    const Input& in = engine().input;
    if (in.touchDown()) OnTouchBegin();
    else if (in.touchUp()) OnTouchEnded();
    else if (in.touchHeld()) OnTouchMoved();
}

Vec3 LegacyDragDropScene::screenToWorld(Vec2 screen) const {
    Vec2 w = td::screenToWorld(engine(), screen);
    return {w.x, w.y, 0};
}

void LegacyDragDropScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    // The location is already updated here, even when stop then refuses the touch.
    if (stop) return;
    if (Object* item = candidateAt(location)) pickUp(*item);
}

Object* LegacyDragDropScene::followFinger() {
    Object* item = selectedItem.get();
    if (!item) return nullptr;
    Vec2 p = engine().input.touchPosition();
    curScreenPoint = {p.x, p.y, 0};
    // The offset was measured at pick-up, so the item doesn't jump to the finger: grabbed at x 1.5
    // with its own x at 2, it keeps 0.5 and stands at 3.5 when the finger reaches 3. The finger's
    // z is 0, so the offset also carries the item's z.
    curPosition = screenToWorld(p) + offset;
    item->setPosition(curPosition);
    return item;
}

void LegacyDragDropScene::OnTouchMoved() {
    Object* item = followFinger();
    // Success is decided during the drag, as soon as the test passes, and not on release.
    if (item && dropTest(*item)) successHandOff(*item);
}

void LegacyDragDropScene::OnTouchEnded() {
    // After a success selectedItem is already empty, so lifting the finger must not send the item
    // back.
    if (!selectedItem.get()) return;
    snapBack();
}

// --- the cycle -------------------------------------------------------------------------------
void LegacyDragDropScene::pickUp(Object& item) {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->buttonClick);
    selectedItem = &item;
    // Saved before the first move step, as snapBack has no other record of where the item came
    // from.
    previousPosition = item.position();
    stop = true;
    // A tween still running on the item would compete with followFinger for it; snapBack restarts
    // it.
    tween::pause(item);
    // snapBack takes the same 100 off again, so the two numbers must change together. After a
    // success the item reaches successSequence still raised and with its shadow off.
    raiseSorting(item, 100);
    if (useCharacterLayer) setSortingLayerDeep(item, SortingLayer::Character);
    if (Object* sh = shadowOf(item)) sh->setActive(false);
    Vec3 p1, p2;
    float angle = 0;
    if (hintFor(item, p1, angle, p2)) showHint(p1, angle, p2);
    else hideHint();
    Vec3 finger = screenToWorld(engine().input.touchPosition());
    offset = item.position() - finger;
    // Called last, so the hook finds the offset, the hint and the sorting already set and may
    // override them.
    afterPickUp(item);
}

void LegacyDragDropScene::successHandOff(Object& item) {
    ObjRef keep = &item;
    // Cleared before the cheer and the sequence, so later touch steps find nothing held and can't
    // drag the item or pass the test twice. The local reference keeps track of it and is checked
    // again after cheerUp, which a scene may override.
    selectedItem.reset();
    hideHint();
    cheerUp();
    if (Object* o = keep.get()) successSequence(*o);
}

void LegacyDragDropScene::snapBack() {
    Object* item = selectedItem.get();
    if (!item) return;
    if (Object* sh = shadowOf(*item)) sh->setActive(true);
    if (SoundManager* sm = SoundManager::instance()) sm->StopLoop();
    if (hideHintOnSnapBack) hideHint();
    // Restarted before the position is written below, so previousPosition has the last word even
    // if the tween resets the item's place.
    tween::restart(*item);
    raiseSorting(*item, -100);
    // The flag is read at pick-up and again here, so it must not change while an item is held.
    if (useCharacterLayer) setSortingLayerDeep(*item, SortingLayer::Default);
    item->setPosition(previousPosition);
    stop = false;
    selectedItem.reset();
    // By now nothing is held and stop is clear, so the hook may start a new pick-up.
    afterSnapBack(*item);
}

// --- hint, cheers, effects ---------------------------------------------------------------------
void LegacyDragDropScene::showHint(Vec3 p1, float angle, Vec3 p2, float loopTime) {
    Object* hand = indicator.get();
    if (!hand) return;
    // hideHint only pauses the hand's tween, and this one loops without end, so the old one must
    // go before a new one starts or two would move the hand.
    tween::kill(*hand);
    hand->setActive(true);
    hand->setPosition(p1);
    hand->setEulerAngles({0, 0, angle});
    hand->localScale = {1, 1, 1};
    // Taps towards P2 and jumps back to P1 each loop; never back and forth.
    tween::move(*hand, p2, loopTime).loops(-1, LoopType::Restart);
}

void LegacyDragDropScene::hideHint() {
    Object* hand = indicator.get();
    if (!hand) return;
    tween::pause(*hand);
    hand->setActive(false);
}

bool LegacyDragDropScene::hintShowing() const {
    Object* hand = indicator.get();
    // Reads the hand's own switch, so a hand under an inactive parent still counts as showing.
    return hand && hand->activeSelf();
}

void LegacyDragDropScene::cheerUp() {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayCheerUp();
}

void LegacyDragDropScene::hitEffect(const Object& item) {
    // The sound doesn't depend on the particles: hitPS is optional, and a scene without it still
    // hears the hit.
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
    if (Object* ps = hitPS.get()) {
        ps->setPosition(item.position());
        particles::play(*ps);
    }
}

void LegacyDragDropScene::fireworkEffect() {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
    if (Object* ps = fireworkPS.get()) {
        // The burst plays at the world origin, whichever item finished the game.
        ps->setPosition({0, 0, 0});
        particles::play(*ps);
    }
}

void LegacyDragDropScene::revealNextButton() {
    if (Object* b = nextButton.get()) b->setActive(true);
}

// --- sorting and shadows -----------------------------------------------------------------------
void LegacyDragDropScene::raiseSorting(Object& item, int delta) {
    if (item.sprite) item.sprite->order += delta;
    for (auto& c : item.children()) raiseSorting(*c, delta);
}

void LegacyDragDropScene::setSortingLayerDeep(Object& item, SortingLayer layer) {
    if (item.sprite) item.sprite->layer = layer;
    for (auto& c : item.children()) setSortingLayerDeep(*c, layer);
}

Object* LegacyDragDropScene::shadowOf(const Object& item) {
    if (Object* s = item.child("shadow")) return s;
    return item.child("Shadow");
}

// --- hit and drop tests --------------------------------------------------------------------------
bool LegacyDragDropScene::contains(const Object& o, Vec3 point, Bounds bounds) {
    if (!o.activeInHierarchy()) return false;
    Rect r;
    bool has = bounds == Bounds::Sprite ? o.spriteBounds(r) : o.colliderBounds(r);
    return has && r.contains({point.x, point.y});
}

Object* LegacyDragDropScene::firstHit(const std::vector<ObjRef>& candidates, Vec3 point, Bounds bounds) {
    // List order settles overlaps, not drawing order, so put the candidate that should win first.
    // Empty references are skipped.
    for (const ObjRef& c : candidates)
        if (Object* o = c.get(); o && contains(*o, point, bounds)) return o;
    return nullptr;
}

bool LegacyDragDropScene::pivotInCollider(const Object& item, const Object& target) {
    return contains(target, item.position(), Bounds::Collider);
}

bool LegacyDragDropScene::pivotInSprite(const Object& item, const Object& target) {
    return contains(target, item.position(), Bounds::Sprite);
}

bool LegacyDragDropScene::overlap(const Object& item, const Object& target, Bounds targetBounds) {
    Rect a, b;
    if (!item.colliderBounds(a) && !item.spriteBounds(a)) return false;
    bool has = targetBounds == Bounds::Sprite ? target.spriteBounds(b) : target.colliderBounds(b);
    return has && target.activeInHierarchy() && a.overlaps(b);
}

bool LegacyDragDropScene::childPoint(const Object& /*item*/, const Object& child, const Object& target) {
    return contains(target, child.position(), Bounds::Sprite);
}

}  // namespace td
