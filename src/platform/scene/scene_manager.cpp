/*
 * Swaps the running scene on request, beside a kept scene that stays. load checks the name and
 * notes it in pending_; applyPending later builds the scene through the loader and hands it to
 * setScene, which drops the old tree and wakes the new one. A failure at either step leaves the
 * running scene alone. Until setLoader is called, exists refuses every name.
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/log.h"
#include "platform/routine/routine.h"

namespace td {

SceneManager::SceneManager() : kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {}
SceneManager::~SceneManager() {
    // Members would otherwise go in reverse order of declaration, kept_ first; this way the kept
    // scene is still there while the running one is torn down.
    current_.reset();
    kept_.reset();
}

void SceneManager::setLoader(Loader loader, Exists exists) {
    loader_ = std::move(loader);
    exists_ = std::move(exists);
}

bool SceneManager::exists(const std::string& name) const { return exists_ && exists_(name); }

bool SceneManager::load(const std::string& name) {
    if (!exists(name)) {
        log::error("cannot load scene \"" + name + "\": no such scene in the scene index; staying on \"" +
                   currentName() + "\"");
        ++failedLoads_;
        return false;
    }
    pending_ = name;
    return true;
}

bool SceneManager::applyPending() {
    if (pending_.empty()) return false;
    if (filesReady && !filesReady(pending_)) return false;
    // The request is taken out before loading, so a failed load is not tried again on the next
    // call, and a load asked for while the new scene wakes stays pending.
    std::string name = std::move(pending_);
    pending_.clear();
    std::string error;
    std::unique_ptr<Scene> next = loader_ ? loader_(name, error) : nullptr;
    if (!next) {
        log::error("cannot load scene \"" + name + "\": " + error +
                   (current_ ? "; staying on \"" + currentName() + "\"" : std::string()));
        ++failedLoads_;
        return false;
    }
    setScene(std::move(next));
    return true;
}

void SceneManager::setScene(std::unique_ptr<Scene> scene) {
    current_.reset();  // the old tree goes first: handles into it are null from here on
    current_ = std::move(scene);
    history_.push_back(current_->name);
    if (history_.size() > kHistoryKept) history_.pop_front();
    if (onSceneChanged) onSceneChanged(*current_);
    current_->awakePending();
}

const std::string& SceneManager::currentName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

void SceneManager::keep(Object* object) {
    if (!object || !object->parent() || object->scene() == kept_.get()) return;
    // Its routines, and its children's, go with it; they would die with the old scene.
    if (Scene* from = object->scene())
        from->routines().moveTo(kept_->routines(), [object](ObjRef owner) {
            // Climbs from the routine's owner to the root: a grandchild of the object matches on
            // the third step, while an owner already gone gives null and no match.
            for (const Object* o = owner.get(); o; o = o->parent())
                if (o == object) return true;
            return false;
        });
    // Read before the detach and written back under the new parent, so changing parents does not
    // alter them.
    Vec3 pos = object->position();
    Vec3 angles = object->eulerAngles();
    std::unique_ptr<Object> owned = object->parent()->detach(object);
    Object* moved = kept_->root().addChild(std::move(owned));
    moved->setPosition(pos);
    moved->setEulerAngles(angles);
    kept_->markNeedsStart();
}

void SceneManager::reset() {
    current_.reset();
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
    pending_.clear();
    history_.clear();
    failedLoads_ = 0;
}

}  // namespace td
