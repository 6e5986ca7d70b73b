/*
 * Runs the game tick over the kept scene and the current one, and holds the pointer behind
 * engine(). Each script phase finishes in both scenes before the next phase starts. Physics steps
 * the current scene only.
 */
#include "platform/engine.h"

#include "platform/anim/animation.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/script.h"
#include "platform/tween/tween.h"

namespace td {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() { gEngine = this; }

Engine::~Engine() {
    // Members are destroyed in reverse order, which would take the services, audio and assets away
    // before the scenes, so the scenes are emptied first, while engine() still works.
    scenes.reset();
    // A newer engine may have taken over the pointer, which then must stay.
    if (gEngine == this) gEngine = nullptr;
}

// Needs a live engine; ask hasEngine() first where there may be none.
Engine& engine() { return *gEngine; }
bool hasEngine() { return gEngine != nullptr; }

namespace {
template <class F> void forScripts(Scene& scene, F&& f) {
    scene.forEachActive([&](Object& o) {
        for (size_t i = 0; i < o.scripts().size(); ++i) {
            Script* s = o.scripts()[i].get();
            // Tested just before each call, so a script switched off by an earlier one is skipped
            // in the same pass.
            if (s->enabled && s->started()) f(*s);
        }
    });
}
}  // namespace

void Engine::tick(float step) {
    time.advance(step);
    input.beginTick();
    if (onInput) onInput(*this);
    if (http) http->poll();

    Scene* cur = scenes.current();
    Scene* all[2] = {&scenes.kept(), cur};
    for (Scene* s : all)
        if (s) s->startPending();
    for (Scene* s : all)
        if (s) forScripts(*s, [](Script& sc) { sc.touch(); });
    for (Scene* s : all)
        if (s) forScripts(*s, [](Script& sc) { sc.update(); });
    for (Scene* s : all)
        if (s) forScripts(*s, [](Script& sc) { sc.fixedUpdate(); });
    if (cur) cur->physics().step(cur->root(), time.deltaTime);
    for (Scene* s : all)
        if (s) forScripts(*s, [](Script& sc) { sc.afterPhysics(); });
    for (Scene* s : all)
        if (s) s->tweens().update(time.deltaTime, time.unscaledDeltaTime);
    for (Scene* s : all)
        if (s) s->routines().update(time.deltaTime, time.unscaledDeltaTime);
    for (Scene* s : all) {
        if (!s) continue;
        updateAnimators(s->root(), time.deltaTime);
        updateParticles(s->root(), time.deltaTime, random);
    }
    // What this tick switched on starts before it is first drawn (a child shown mid-tick would
    // otherwise show one frame undressed).
    for (Scene* s : all)
        if (s) s->startPending();
    if (audio.backend()) audio.backend()->advance(time.unscaledDeltaTime);
    for (Scene* s : all)
        if (s) s->flushDestroyed();
    // Comes last because cur and all hold plain pointers to the scenes up to here.
    scenes.applyPending();
}

}  // namespace td
