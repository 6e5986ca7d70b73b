// A loaded scene: the object tree it owns, its tweens, routines and physics, and the queue of
// objects to destroy at the end of the tick.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace td {

class TweenManager;
class RoutineManager;
class PhysicsWorld;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::string name;  // the exact scene name ("3.2.0.WashroomScene")
    std::string file;  // the scene file it came from, for messages

    Object& root() { return *root_; }
    const Object& root() const { return *root_; }

    Object* find(std::string_view path) const;     // null when missing
    Object* require(std::string_view path) const;  // null and a log line naming file and path
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* mainCamera() const;  // the first object with a camera part

    TweenManager& tweens() { return *tweens_; }
    // The routines of its objects' scripts, and those started here with no owner; they go with
    // the scene.
    RoutineManager& routines() { return *routines_; }
    PhysicsWorld& physics();

    // A deep copy of `source` (parts, scripts and their fields; references inside the copied
    // tree point to the copies) added under `parent` (the scene root when null).
    Object* instantiate(const Object& source, Object* parent = nullptr);

    // Runs awake on scripts of active objects that have not had it yet (done when a scene loads,
    // so services like the fader are in place before the first frame is drawn).
    void awakePending();
    // Runs awake, then start, on scripts of active objects that have not had them yet.
    void startPending();
    // Calls fn for every object that is active in the hierarchy, in tree order. Objects added
    // during the walk are visited from the next walk on.
    void forEachActive(const std::function<void(Object&)>& fn);

    void queueDestroy(Object* object);
    void flushDestroyed();
    void markNeedsStart() { needsStart_ = true; }

private:
    std::unique_ptr<Object> root_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<RoutineManager> routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<ObjRef> destroyQueue_;
    bool needsStart_ = true;
};

}  // namespace td
