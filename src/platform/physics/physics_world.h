// The scene's 2D physics: Box2D bodies for objects that carry a body part (and static ones for
// plain colliders beside them), joints, contact and trigger callbacks to their scripts, and the
// moves scripts ask for. Scripts use the free functions of physics.h; the engine steps the world.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace td {

class Object;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Brings the bodies and joints in line with the tree (new, changed, inactive, removed, moved
    // by code), steps the world by dt of game time (0 = paused: nothing moves), writes dynamic and
    // kinematic poses back to their objects and then calls the scripts of both objects of every
    // contact and trigger that began or ended.
    void step(Object& root, float dt);
    // Drops the bodies of an object that is about to be destroyed, and of its children.
    void forget(Object& object);

    // False when the object has neither a body part nor a collider.
    bool addImpulse(Object& object, Vec2 impulse);
    bool setVelocity(Object& object, Vec2 velocity);
    Vec2 velocity(Object& object);
    // Kinematic bodies: sets the velocity that brings the body to `target` (world) in the next
    // step, so it pushes and touches what lies on its way; the velocity is put back after that
    // step. Dynamic bodies are pulled there by a stiff spring at their origin, for as long as a
    // move comes every step.
    bool movePosition(Object& object, Vec2 target);

    // The angle of the object's revolute joint (false while it has none in the world).
    bool jointAngle(const Object& object, float& degrees);
    // The objects touching this one (contacts and triggers) after the last step.
    std::vector<Object*> touching(const Object& object) const;

    size_t bodyCount() const;
    size_t jointCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace td
