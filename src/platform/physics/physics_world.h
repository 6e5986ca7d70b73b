// The scene's 2D physics: Box2D bodies for objects that carry a body part, contact and trigger
// callbacks to their scripts, and point queries. (Skeleton: the physics module fills this in.)
#pragma once
#include "platform/core/math.h"

namespace td {

class Object;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    // Creates missing bodies for the tree, steps the world and writes poses back.
    void step(Object& root, float dt);
    // Drops the body of an object that is about to be destroyed (and its children's).
    void forget(Object& object);
};

}  // namespace td
