/*
 * Gives the blackboard games an endless scale tween and a search for the drop target an item lies
 * on, judged by the target's drop test without asking what it accepts.
 */
#include "interaction/minigame/steps.h"

#include "interaction/drop_tests.h"
#include "interaction/parts.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace td::minigame {

TweenRef pulse(Object& o, float seconds) {
    return tween::scale(o, o.localScale.x - 0.05f, seconds).loops(-1, LoopType::Restart);
}

Object* targetUnder(Scene& scene, Object& item) {
    Object* found = nullptr;
    scene.forEachActive([&](Object& o) {
        // Returning skips one object and the walk goes on, so testing `found` is what keeps the
        // first match.
        if (found || &o == &item) return;
        if (auto* t = o.script<DropTarget>(); t && t->enabled && drop::passes(t->kind, item, o, t->point, item.position()))
            found = &o;
    });
    return found;
}

}  // namespace td::minigame
