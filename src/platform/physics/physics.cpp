/*
 * Answers script calls about bodies, joints and colliders for one object or one scene. Calls that
 * need a body or an existing joint find the physics world through the object's scene and pass the
 * work on, with a log line, a zero or a plain placement when that fails. Point and overlap tests
 * never touch that world: they read colliders straight from the objects.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace td::physics {
namespace {
// Null for an object that is in no scene, so every caller tests it before use.
PhysicsWorld* worldOf(const Object& o) { return o.scene() ? &o.scene()->physics() : nullptr; }

void noBody(const Object& o, const char* what) {
    log::error(std::string("physics: ") + what + " on \"" + o.path() + "\", which has no body or collider");
}

void noJoint(const Object& o, const char* what) {
    log::error(std::string("physics: ") + what + " of \"" + o.path() + "\", which has no joint");
}

// Measures from the centre to the closest point of the rectangle. A centre at (3, 0) with radius 1
// against x 0..2, y -1..1 clamps to (2, 0), distance 1, which still counts. A centre inside clamps
// to itself, distance 0.
bool circleMeetsRect(Vec2 centre, float radius, const Rect& r) {
    Vec2 nearest{std::clamp(centre.x, r.min.x, r.max.x), std::clamp(centre.y, r.min.y, r.max.y)};
    return (centre - nearest).length() <= radius;
}

bool colliderOn(const Object& o) { return o.collider && o.collider->enabled && o.activeInHierarchy() && !o.pendingDestroy(); }

void pointQuery(Object& o, Vec2 p, Object*& best, float& bestZ) {
    // An inactive object hides its whole subtree from the query.
    if (!o.activeSelf()) return;
    if (colliderOn(o) && o.colliderContains(p)) {
        float z = o.position().z;
        // The strict comparison keeps the first object in tree order when two share a z.
        if (!best || z < bestZ) {
            best = &o;
            bestZ = z;
        }
    }
    for (auto& c : o.children()) pointQuery(*c, p, best, bestZ);
}
}  // namespace

void addImpulse(Object& object, Vec2 impulse) {
    PhysicsWorld* w = worldOf(object);
    if (!w || !w->addImpulse(object, impulse)) noBody(object, "impulse");
}

void setVelocity(Object& object, Vec2 v) {
    PhysicsWorld* w = worldOf(object);
    if (!w || !w->setVelocity(object, v)) noBody(object, "velocity");
}

Vec2 velocity(const Object& object) {
    PhysicsWorld* w = worldOf(object);
    return w ? w->velocity(const_cast<Object&>(object)) : Vec2{};
}

void movePosition(Object& object, Vec2 target) {
    PhysicsWorld* w = worldOf(object);
    // Only x and y come from the target; the object keeps its depth.
    if (!w || !w->movePosition(object, target)) object.setPosition({target.x, target.y, object.position().z});
}

Object* overlapPoint(Scene& scene, Vec2 point) {
    Object* best = nullptr;
    float bestZ = std::numeric_limits<float>::max();
    pointQuery(scene.root(), point, best, bestZ);
    return best;
}

bool overlaps(const Object& a, const Object& b) {
    Rect ra, rb;
    if (!colliderOn(a) || !colliderOn(b) || !a.colliderBounds(ra) || !b.colliderBounds(rb)) return false;
    Vec2 ca, cb;
    float rA = 0, rB = 0;
    const bool roundA = a.colliderCircle(ca, rA), roundB = b.colliderCircle(cb, rB);
    // Two circles skip the bounds, whose corners would report hits where the round outlines are
    // still apart.
    if (roundA && roundB) return (ca - cb).length() <= rA + rB;
    if (roundA) return circleMeetsRect(ca, rA, rb);
    if (roundB) return circleMeetsRect(cb, rB, ra);
    return ra.overlaps(rb);
}

std::vector<Object*> touching(const Object& object) {
    PhysicsWorld* w = worldOf(object);
    return w ? w->touching(object) : std::vector<Object*>{};
}

float jointAngle(const Object& object) {
    float degrees = 0;
    if (!object.joint) noJoint(object, "joint angle");
    // A joint not made yet (before the first step) stands at its start pose.
    else if (PhysicsWorld* w = worldOf(object)) w->jointAngle(object, degrees);
    return degrees;
}

void setMotor(Object& object, float speed, float maxTorque) {
    if (!object.joint) {
        noJoint(object, "motor");
        return;
    }
    object.joint->motor = true;
    object.joint->motorSpeed = speed;
    object.joint->maxMotorForce = maxTorque;
}

}  // namespace td::physics
