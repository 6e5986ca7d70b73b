#include "platform/physics/physics_world.h"

namespace td {
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(Object&, float) {}
void PhysicsWorld::forget(Object&) {}
}  // namespace td
