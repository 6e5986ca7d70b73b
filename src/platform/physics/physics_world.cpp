/*
 * Runs one physics step as a fixed series of stages and answers requests about single objects
 * between steps. Impulses and velocities go to the Box2D body at once, while a move is only noted
 * on its runtime record and carried out by the next step. Touch queries read the list kept from
 * the last step's contact report.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"

namespace td {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool treeHasBody(const Object& o) {
    if (o.body) return true;
    for (auto& c : o.children())
        if (treeHasBody(*c)) return true;
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::jointCount() const {
    size_t n = 0;
    // A joint part may have a record but no Box2D joint yet; only made ones count.
    for (auto& jr : impl_->joints) n += jr->joint != nullptr;
    return n;
}

void PhysicsWorld::step(Object& root, float dt) {
    Impl& w = *impl_;
    // Returns before any syncing, so changes made while paused wait for the first step with time
    // in it.
    if (dt <= 0) return;
    // Scenes that only use colliders for hit tests never need a world.
    if (w.bodies.empty() && !treeHasBody(root)) return;

    // Bodies come first because joints tie bodies together. Moves and springs must be set before
    // the solver runs, and poses are written back before contacts are reported, so callbacks see
    // objects where the step left them.
    w.syncBodies(root);
    w.syncJoints();
    w.applyMoves(dt);
    w.applySprings(dt);
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.holdLimits();
    w.finishMoves();
    w.writeBack();
    w.reportContacts();
}

void PhysicsWorld::forget(Object& object) {
    if (BodyRuntime* rt = impl_->find(object)) impl_->erase(rt);
    for (auto& c : object.children()) forget(*c);
}

bool PhysicsWorld::addImpulse(Object& object, Vec2 impulse) {
    BodyRuntime* rt = impl_->ensure(object);
    if (!rt) return false;
    // The last argument wakes a sleeping body, which would otherwise ignore the impulse.
    rt->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
    return true;
}

bool PhysicsWorld::setVelocity(Object& object, Vec2 v) {
    BodyRuntime* rt = impl_->ensure(object);
    if (!rt) return false;
    rt->body->SetLinearVelocity(b2Vec2(v.x, v.y));
    if (rt->moving) rt->velocityBeforeMove = b2Vec2(v.x, v.y);  // what remains once the move is done
    return true;
}

Vec2 PhysicsWorld::velocity(Object& object) {
    BodyRuntime* rt = impl_->find(object);
    if (!rt) return {};
    // While a move is pending, a kinematic body reports its own velocity, not the one that merely
    // carries it to the target.
    b2Vec2 v = rt->moving && rt->body->GetType() == b2_kinematicBody ? rt->velocityBeforeMove : rt->body->GetLinearVelocity();
    return {v.x, v.y};
}

bool PhysicsWorld::movePosition(Object& object, Vec2 target) {
    BodyRuntime* rt = impl_->ensure(object);
    if (!rt) return false;
    if (rt->body->GetType() == b2_staticBody) {
        object.setPosition({target.x, target.y, object.position().z});
        return true;
    }
    // A second move before the step replaces the target but must keep the velocity saved by the
    // first.
    if (!rt->moving) rt->velocityBeforeMove = rt->body->GetLinearVelocity();
    rt->moving = true;
    rt->moveTarget = target;
    return true;
}

bool PhysicsWorld::jointAngle(const Object& object, float& degrees) {
    JointRuntime* jr = impl_->findJoint(object);
    if (!jr || !jr->joint || jr->joint->GetType() != e_revoluteJoint) return false;
    degrees = static_cast<b2RevoluteJoint*>(jr->joint)->GetJointAngle() * kRad2Deg;
    return true;
}

std::vector<Object*> PhysicsWorld::touching(const Object& object) const {
    std::vector<Object*> out;
    for (const Touch& t : impl_->touching) {
        Object* other = t.a.get() == &object ? t.b.get() : t.b.get() == &object ? t.a.get() : nullptr;
        // A pair can be listed both as a contact and as a trigger; the other object is returned
        // once.
        if (other && std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
    }
    return out;
}

}  // namespace td
