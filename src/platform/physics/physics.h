// What scripts do with physics: impulses, velocities, physics moves and collider queries.
#pragma once
#include "platform/core/math.h"

namespace td {

class Object;
class Scene;

namespace physics {

// Upward kicks and the like, in world units. An object without a body logs a line and stays put.
void addImpulse(Object& object, Vec2 impulse);
void setVelocity(Object& object, Vec2 velocity);
Vec2 velocity(const Object& object);  // zero without a body
// A physics move of a (kinematic) body to a world point within the next step, making contacts on
// the way. Without a body the object is simply placed there.
void movePosition(Object& object, Vec2 target);

// The collider under a world point: enabled colliders of active objects only, the one nearest
// the viewer (lowest z) first, then the first in tree order. Works with or without bodies.
Object* overlapPoint(Scene& scene, Vec2 point);
// True when the world bounds of both enabled colliders overlap.
bool overlaps(const Object& a, const Object& b);

}  // namespace physics
}  // namespace td
