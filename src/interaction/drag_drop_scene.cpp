#include "interaction/drag_drop_scene.h"

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/sound_manager.h"

namespace td {

void DragDropScene::bindDragFields(Fields& f) {
    f.field("indicator", indicator)
        .field("nextButton", nextButton)
        .field("hitPS", hitPS)
        .optional()
        .field("fireworkPS", fireworkPS)
        .optional();
}

void DragDropScene::start() {
    if (Scene* s = scene()) myCamera = s->mainCamera();
}

void DragDropScene::touch() {
    const Input& in = engine().input;
    if (in.touchDown()) OnTouchBegin();
    else if (in.touchUp()) OnTouchEnded();
    else if (in.touchHeld()) OnTouchMoved();
}

Vec3 DragDropScene::screenToWorld(Vec2 screen) const {
    Vec2 w = td::screenToWorld(engine(), screen);
    return {w.x, w.y, 0};
}

void DragDropScene::OnTouchBegin() {
    location = screenToWorld(engine().input.touchPosition());
    location.z = 0;
    if (stop) return;
    if (Object* item = candidateAt(location)) pickUp(*item);
}

Object* DragDropScene::followFinger() {
    Object* item = selectedItem.get();
    if (!item) return nullptr;
    Vec2 p = engine().input.touchPosition();
    curScreenPoint = {p.x, p.y, 0};
    curPosition = screenToWorld(p) + offset;
    item->setPosition(curPosition);
    return item;
}

void DragDropScene::OnTouchMoved() {
    Object* item = followFinger();
    if (item && dropTest(*item)) successHandOff(*item);
}

void DragDropScene::OnTouchEnded() {
    if (!selectedItem.get()) return;
    snapBack();
}

// --- the cycle -------------------------------------------------------------------------------
void DragDropScene::pickUp(Object& item) {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->buttonClick);
    selectedItem = &item;
    previousPosition = item.position();
    stop = true;
    tween::pause(item);
    raiseSorting(item, 100);
    if (useCharacterLayer) setSortingLayerDeep(item, SortingLayer::Character);
    if (Object* sh = shadowOf(item)) sh->setActive(false);
    Vec3 p1, p2;
    float angle = 0;
    if (hintFor(item, p1, angle, p2)) showHint(p1, angle, p2);
    else hideHint();
    Vec3 finger = screenToWorld(engine().input.touchPosition());
    offset = item.position() - finger;
    afterPickUp(item);
}

void DragDropScene::successHandOff(Object& item) {
    ObjRef keep = &item;
    selectedItem.reset();
    hideHint();
    cheerUp();
    if (Object* o = keep.get()) successSequence(*o);
}

void DragDropScene::snapBack() {
    Object* item = selectedItem.get();
    if (!item) return;
    if (Object* sh = shadowOf(*item)) sh->setActive(true);
    if (SoundManager* sm = SoundManager::instance()) sm->StopLoop();
    if (hideHintOnSnapBack) hideHint();
    tween::restart(*item);
    raiseSorting(*item, -100);
    if (useCharacterLayer) setSortingLayerDeep(*item, SortingLayer::Default);
    item->setPosition(previousPosition);
    stop = false;
    selectedItem.reset();
    afterSnapBack(*item);
}

// --- hint, cheers, effects ---------------------------------------------------------------------
void DragDropScene::showHint(Vec3 p1, float angle, Vec3 p2, float loopTime) {
    Object* hand = indicator.get();
    if (!hand) return;
    tween::kill(*hand);
    hand->setActive(true);
    hand->setPosition(p1);
    hand->setEulerAngles({0, 0, angle});
    hand->localScale = {1, 1, 1};
    // Taps towards P2 and jumps back to P1 each loop; never back and forth.
    tween::move(*hand, p2, loopTime).loops(-1, LoopType::Restart);
}

void DragDropScene::hideHint() {
    Object* hand = indicator.get();
    if (!hand) return;
    tween::pause(*hand);
    hand->setActive(false);
}

bool DragDropScene::hintShowing() const {
    Object* hand = indicator.get();
    return hand && hand->activeSelf();
}

void DragDropScene::cheerUp() {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayCheerUp();
}

void DragDropScene::hitEffect(const Object& item) {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
    if (Object* ps = hitPS.get()) {
        ps->setPosition(item.position());
        particles::play(*ps);
    }
}

void DragDropScene::fireworkEffect() {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(sm->hitPSEffect);
    if (Object* ps = fireworkPS.get()) {
        ps->setPosition({0, 0, 0});
        particles::play(*ps);
    }
}

void DragDropScene::revealNextButton() {
    if (Object* b = nextButton.get()) b->setActive(true);
}

// --- sorting and shadows -----------------------------------------------------------------------
void DragDropScene::raiseSorting(Object& item, int delta) {
    if (item.sprite) item.sprite->order += delta;
    for (auto& c : item.children()) raiseSorting(*c, delta);
}

void DragDropScene::setSortingLayerDeep(Object& item, SortingLayer layer) {
    if (item.sprite) item.sprite->layer = layer;
    for (auto& c : item.children()) setSortingLayerDeep(*c, layer);
}

Object* DragDropScene::shadowOf(const Object& item) {
    if (Object* s = item.child("shadow")) return s;
    return item.child("Shadow");
}

// --- hit and drop tests --------------------------------------------------------------------------
bool DragDropScene::contains(const Object& o, Vec3 point, Bounds bounds) {
    if (!o.activeInHierarchy()) return false;
    Rect r;
    bool has = bounds == Bounds::Sprite ? o.spriteBounds(r) : o.colliderBounds(r);
    return has && r.contains({point.x, point.y});
}

Object* DragDropScene::firstHit(const std::vector<ObjRef>& candidates, Vec3 point, Bounds bounds) {
    for (const ObjRef& c : candidates)
        if (Object* o = c.get(); o && contains(*o, point, bounds)) return o;
    return nullptr;
}

bool DragDropScene::pivotInCollider(const Object& item, const Object& target) {
    return contains(target, item.position(), Bounds::Collider);
}

bool DragDropScene::pivotInSprite(const Object& item, const Object& target) {
    return contains(target, item.position(), Bounds::Sprite);
}

bool DragDropScene::overlap(const Object& item, const Object& target, Bounds targetBounds) {
    Rect a, b;
    if (!item.colliderBounds(a) && !item.spriteBounds(a)) return false;
    bool has = targetBounds == Bounds::Sprite ? target.spriteBounds(b) : target.colliderBounds(b);
    return has && target.activeInHierarchy() && a.overlaps(b);
}

bool DragDropScene::childPoint(const Object& /*item*/, const Object& child, const Object& target) {
    return contains(target, child.position(), Bounds::Sprite);
}

// --- one finger only -----------------------------------------------------------------------------
void EnableDisableItems::bind(Fields& f) { f.field("disableMutliTouch", disableMutliTouch).optional(); }

void EnableDisableItems::start() {
    if (disableMutliTouch) engine().input.multiTouchEnabled = false;
}

}  // namespace td
