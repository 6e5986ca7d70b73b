/*
 * Runs the life of a scene's objects, from awake and start through walks over the active ones to
 * removal. Script code may add, move or destroy objects at any of these points, so the start and
 * active walks first collect handles and resolve each one just before use. Destruction is queued
 * and carried out together in flushDestroyed(). Searches by tag or camera go depth first in child
 * order and include inactive objects.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/routine/routine.h"
#include "platform/scene/script.h"
#include "platform/tween/tween.h"

namespace td {

Scene::Scene(std::string n)
    : name(std::move(n)),
      root_(std::make_unique<Object>("")),
      tweens_(std::make_unique<TweenManager>()),
      routines_(std::make_unique<RoutineManager>()) {
    root_->setSceneRecursive(this);
}

Scene::~Scene() {
    // Routines, tweens and bodies go before the objects they point at; routines first, as what
    // their frames hold (busy tokens) may point into scripts.
    routines_->clear();
    tweens_->clear();
    physics_.reset();
    root_.reset();
}

// Made on first use, so a scene that never asks for physics has none, and other methods must check
// for null.
PhysicsWorld& Scene::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

Object* Scene::find(std::string_view path) const { return root_->find(path); }

Object* Scene::require(std::string_view path) const {
    Object* o = root_->find(path);
    if (!o) log::error(file + ": object \"" + std::string(path) + "\" not found in scene \"" + name + "\"");
    return o;
}

namespace {
Object* findTag(const Object& o, std::string_view tag) {
    for (auto& c : o.children()) {
        if (c->tag == tag) return c.get();
        if (Object* r = findTag(*c, tag)) return r;
    }
    return nullptr;
}
void collectTag(const Object& o, std::string_view tag, std::vector<Object*>& out) {
    for (auto& c : o.children()) {
        if (c->tag == tag) out.push_back(c.get());
        collectTag(*c, tag, out);
    }
}
Object* findCamera(const Object& o) {
    for (auto& c : o.children()) {
        if (c->camera) return c.get();
        if (Object* r = findCamera(*c)) return r;
    }
    return nullptr;
}
}  // namespace

Object* Scene::findWithTag(std::string_view tag) const { return findTag(*root_, tag); }

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    collectTag(*root_, tag, out);
    return out;
}

Object* Scene::mainCamera() const { return findCamera(*root_); }

namespace {
// An inactive object hides its whole subtree. Unlike activeWalk(), this keeps objects that are
// waiting to be destroyed.
void startWalk(Object& o, std::vector<ObjRef>& order) {
    if (!o.activeSelf()) return;
    order.push_back(o.ref());
    for (auto& c : o.children()) startWalk(*c, order);
}
}  // namespace

void Scene::awakePending() {
    std::vector<ObjRef> order;
    startWalk(*root_, order);
    for (ObjRef r : order) {
        Object* o = r.get();
        if (!o) continue;
        if (o->audio && o->audio->playOnStart && !o->audio->started && hasEngine()) {
            o->audio->started = true;
            engine().audio.play(*o, *o->audio, o->audio->clip, o->audio->loop);
        }
        // Goes by index and reads the size again each round, because awake() may add a script and
        // move the vector's storage. A script added to this object awakes in the same loop.
        for (size_t i = 0; i < o->scripts().size(); ++i) {
            Script* s = o->scripts()[i].get();
            if (!s->awoken_) {
                s->awoken_ = true;
                s->awake();
            }
        }
    }
}

void Scene::startPending() {
    if (!needsStart_) return;
    // Cleared before any script runs, so a mark set during awake() or start() lasts until the next
    // call.
    needsStart_ = false;
    // Every script awakes before any starts, as scene code expects its fields and instances ready.
    awakePending();
    std::vector<ObjRef> order;
    startWalk(*root_, order);
    for (ObjRef r : order) {
        Object* o = r.get();
        if (!o || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->scripts().size(); ++i) {
            Script* s = o->scripts()[i].get();
            // A disabled script has awoken but is passed over here with its flag unset, so a later
            // pass can still start it.
            if (!s->started_ && s->enabled) {
                s->started_ = true;
                s->start();
                // start() may end its own object, and then neither it nor its script list may be
                // touched again.
                if (!r.get()) break;
            }
        }
    }
}

namespace {
void activeWalk(Object& o, std::vector<ObjRef>& order) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    order.push_back(o.ref());
    for (auto& c : o.children()) activeWalk(*c, order);
}
}  // namespace

// Activity is checked again before each call, as an earlier call may have switched off the object
// or a parent. Objects added during the walk wait for the next one.
void Scene::forEachActive(const std::function<void(Object&)>& fn) {
    std::vector<ObjRef> order;
    activeWalk(*root_, order);
    for (ObjRef r : order)
        if (Object* o = r.get(); o && o->activeInHierarchy()) fn(*o);
}

void Scene::queueDestroy(Object* object) { destroyQueue_.push_back(object->ref()); }

namespace {
// Tells children before their parents, while the whole subtree still exists.
void notifyDestroy(Object& o) {
    for (auto& c : o.children()) notifyDestroy(*c);
    for (auto& s : o.scripts()) s->onDestroy();
}
}  // namespace

void Scene::flushDestroyed() {
    if (destroyQueue_.empty()) return;
    while (!destroyQueue_.empty()) {
        std::vector<ObjRef> queue;
        // The swap leaves the member free to take objects queued from onDestroy(); the outer loop
        // handles them in its next round.
        queue.swap(destroyQueue_);
        for (ObjRef r : queue) {
            Object* o = r.get();
            // An object may already have gone with a parent queued before it. The root has no
            // parent and is never removed.
            if (!o || !o->parent()) continue;
            notifyDestroy(*o);
            // Must come before the detach, which destroys the object passed here.
            if (physics_) physics_->forget(*o);
            o->parent()->detach(o);  // the returned owner goes out of scope here
        }
    }
    // What was bound to those objects ends now, not at the next step: a busy lock they held is
    // free for the next tick's touches.
    tweens_->dropOrphans();
    routines_->dropOrphans();
}

}  // namespace td
