/*
 * Connects a script to the scene of its object and to the methods it declares by name. Routines
 * and sequences are tied to the owning object, so a script with no object gets a warning or an
 * empty sequence. Named calls look the method up in the table that bind fills, and the registry at
 * the end turns class names into new scripts.
 */
#include "platform/scene/script.h"

#include <map>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace td {

Scene* Script::scene() const { return object_ ? object_->scene() : nullptr; }

void Script::startRoutine(Routine routine) {
    Scene* s = scene();
    if (!s) {
        log::warn(std::string(className()) + ": a routine of a script in no scene never runs");
        return;
    }
    s->routines().start(std::move(routine), object_->ref());
}

void Script::stopAllRoutines() {
    if (Scene* s = scene()) s->routines().stopAll(object_->ref());
}

Sequence Script::sequence() const {
    if (!object_) return {};
    return tween::sequence(*object_);
}

Sequence Script::after(float seconds, std::function<void()> fn) const {
    return sequence().wait(seconds).call(std::move(fn));
}

// Built here and not in the constructor, where the virtual call to bind would not reach the
// derived class.
const Fields& Script::fieldTable() {
    if (!table_) {
        table_ = std::make_unique<Fields>();
        bind(*table_);
    }
    return *table_;
}

bool Script::callMethod(const std::string& method, const std::string& arg) {
    const MethodDesc* m = fieldTable().findMethod(method);
    if (!m) {
        log::error(std::string(className()) + " has no method \"" + method + "\"");
        return false;
    }
    m->call(arg);
    return true;
}

namespace {
// The name is taken by value because the coroutine outlives the call to invoke. The bare self
// pointer relies on the routine being owned by the script's object and cancelled with it.
Routine delayedCall(Script* self, std::string method, float delay) {
    co_await wait(delay);
    self->callMethod(method);
}
}  // namespace

void Script::invoke(const std::string& method, float delay) {
    // Checked now so a wrong name is reported at the call, not after the delay.
    if (!fieldTable().findMethod(method)) {
        log::error(std::string(className()) + " has no method \"" + method + "\" to call later");
        return;
    }
    startRoutine(delayedCall(this, method, delay));
}

namespace {
// A local static is built on first use, so registering works whatever the order of static
// initialisation.
std::map<std::string, ScriptFactory>& registry() {
    static std::map<std::string, ScriptFactory> r;
    return r;
}
}  // namespace

void ScriptRegistry::add(const std::string& className, ScriptFactory factory) { registry()[className] = std::move(factory); }

std::unique_ptr<Script> ScriptRegistry::create(const std::string& className) {
    auto it = registry().find(className);
    return it == registry().end() ? nullptr : it->second();
}

bool ScriptRegistry::has(const std::string& className) { return registry().count(className) != 0; }

std::vector<std::string> ScriptRegistry::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

}  // namespace td
