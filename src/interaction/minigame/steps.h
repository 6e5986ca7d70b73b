// Small steps the blackboard games share.
#pragma once
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace td {
class Object;
class Scene;

namespace minigame {

// The idle pulse that says "touch me": a scale tween to (its x scale - 0.05) over `seconds`,
// starting over at every loop.
TweenRef pulse(Object& o, float seconds);
// The first active drop target (other than the item) whose own drop test the item passes now,
// whether or not it would take the item: where a wrong item was let go.
Object* targetUnder(Scene& scene, Object& item);

}  // namespace minigame
}  // namespace td
