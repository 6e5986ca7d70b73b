// Base of every script. A script belongs to one object; the scene calls its steps in tick order:
// awake (fields bound) and start once, then every tick touch (the touch dispatch), update,
// fixedUpdate, the physics step with its contact callbacks, and afterPhysics.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/fields.h"
#include "platform/tween/sequence.h"

namespace td {

class Object;
class Scene;

class Script {
public:
    virtual ~Script() = default;
    virtual const char* className() const = 0;

    // Declares the fields set by the scene file and the button methods. Called once per instance.
    virtual void bind(Fields&) {}

    virtual void awake() {}
    virtual void start() {}
    virtual void touch() {}
    virtual void update() {}
    // Just before the physics step: forces, velocities and motors for this step. Called every
    // tick, also while the game speed is 0 (when the step moves nothing).
    virtual void fixedUpdate() {}
    // Right after the physics step and its callbacks: poses are the bodies' new ones.
    virtual void afterPhysics() {}
    virtual void onDestroy() {}
    // Contacts that began or ended in the last step, and triggers entered or left. The other
    // object may be destroyed or deactivated from inside any of them.
    virtual void onCollisionEnter(Object* /*other*/) {}
    virtual void onCollisionExit(Object* /*other*/) {}
    virtual void onTriggerEnter(Object* /*other*/) {}
    virtual void onTriggerExit(Object* /*other*/) {}

    bool enabled = true;
    // When not empty, the contact and trigger callbacks above come only for other objects that
    // carry one of these tags ("Candy", "Traffic").
    std::vector<std::string> contactTags;

    Object* object() const { return object_; }
    Scene* scene() const;

    // Runs the routine at once up to its first wait; it lives in this script's scene, owned by
    // its object, and is cancelled, silently, when the object goes.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // A new sequence owned by this script's object (see sequence.h).
    Sequence sequence() const;
    // Calls fn after `seconds` of game time, unless this script's object is gone by then. A
    // sequence of one wait and one call: kill() it to call it off.
    Sequence after(float seconds, std::function<void()> fn) const;

    // Calls the named method (declared in bind) after `delay` seconds of game time.
    void invoke(const std::string& method, float delay);
    // Calls a declared method now; false (and a log line) when the script has no such method.
    bool callMethod(const std::string& method, const std::string& arg = {});

    // The table filled by bind(), built on first use.
    const Fields& fieldTable();

    bool started() const { return started_; }

private:
    Object* object_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    std::unique_ptr<Fields> table_;
    friend class Object;
    friend class Scene;
};

using ScriptFactory = std::function<std::unique_ptr<Script>()>;

// Script classes register by name so scene files can name them. Registration is explicit
// (a register function per module) so that static libraries do not drop it.
class ScriptRegistry {
public:
    static void add(const std::string& className, ScriptFactory factory);
    static std::unique_ptr<Script> create(const std::string& className);
    static bool has(const std::string& className);
    static std::vector<std::string> names();
};

template <class T> void registerScript(const char* className) {
    ScriptRegistry::add(className, [] { return std::make_unique<T>(); });
}
// One line per script in its folder's registration table: registerScript<ToiletScene>();
template <class T> void registerScript() { registerScript<T>(T::kClassName); }

// Declares className() for a script class, and the name it registers under.
#define TD_SCRIPT(Class)                                   \
    static constexpr const char* kClassName = #Class;      \
    const char* className() const override { return #Class; }

}  // namespace td
