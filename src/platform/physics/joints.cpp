// Box2D joints made from the objects' Joint parts and kept in line with them, and the spring
// that Box2D's hinges lack.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"

namespace td {
namespace {

// What a joint is built from: a change to any of these makes it anew. Limits, motors and springs
// are handed to the live joint instead.
bool sameBuild(const Joint& a, const Joint& b) {
    return a.type == b.type && a.connected == b.connected && a.anchor == b.anchor && a.connectedAnchor == b.connectedAnchor &&
           a.axis == b.axis && a.collideConnected == b.collideConnected;
}

// The body's rotational inertia about a world point (0 for bodies that do not move).
float inertiaAbout(const b2Body& b, b2Vec2 point) {
    if (b.GetType() != b2_dynamicBody) return 0;
    b2Vec2 c = b.GetLocalCenter();
    float aboutCentre = b.GetInertia() - b.GetMass() * b2Dot(c, c);
    b2Vec2 r = point - b.GetWorldCenter();
    return aboutCentre + b.GetMass() * b2Dot(r, r);
}

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

void applyDistance(const Joint& j, b2DistanceJoint& d) {
    // Box2D's setters drop the joint's warm start, so only changes are passed on.
    if (j.length >= 0 && std::fabs(d.GetLength() - std::max(j.length, b2_linearSlop)) > 1e-6f) d.SetLength(j.length);
    const bool spring = j.frequency > 0;
    const float len = d.GetLength();
    const float minLength = spring ? b2_linearSlop : len, maxLength = spring ? FLT_MAX : len;
    if (d.GetMinLength() != minLength || d.GetMaxLength() != maxLength) {
        d.SetMinLength(0);
        d.SetMaxLength(maxLength);
        d.SetMinLength(minLength);
    }
    float stiffness = 0, damping = 0;
    if (spring) b2LinearStiffness(stiffness, damping, j.frequency, j.dampingRatio, d.GetBodyA(), d.GetBodyB());
    d.SetStiffness(stiffness);
    d.SetDamping(damping);
}

constexpr float kLimitTolerance = 1e-5f;  // radians

}  // namespace

JointRuntime* PhysicsWorld::Impl::findJoint(const Object& o) {
    for (auto& jr : joints)
        if (jr->owner.get() == &o) return jr.get();
    return nullptr;
}

void PhysicsWorld::Impl::SayGoodbye(b2Joint* j) {
    // Box2D takes a body's joints with the body: forget them, so nothing points at them.
    if (j->GetType() == e_mouseJoint) {
        if (auto* rt = reinterpret_cast<BodyRuntime*>(j->GetUserData().pointer)) rt->drag = nullptr;
    } else if (auto* jr = reinterpret_cast<JointRuntime*>(j->GetUserData().pointer)) {
        jr->joint = nullptr;
    }
}

void PhysicsWorld::Impl::dropJoint(JointRuntime& jr) {
    if (jr.joint) world.DestroyJoint(jr.joint);
    jr.joint = nullptr;
}

void PhysicsWorld::Impl::buildJoint(Object& o, JointRuntime& jr, b2Body* other) {
    const Joint& j = *o.joint;
    b2Body* own = find(o)->body;
    const Affine2 m = o.worldMatrix();
    const b2Vec2 anchor = toB2(m.apply(j.anchor));
    const uintptr_t self = reinterpret_cast<uintptr_t>(&jr);
    switch (j.type) {
        case Joint::Type::Revolute: {
            b2RevoluteJointDef d;
            d.Initialize(other, own, anchor);
            d.collideConnected = j.collideConnected;
            d.userData.pointer = self;
            jr.joint = world.CreateJoint(&d);
            break;
        }
        case Joint::Type::Prismatic: {
            Vec2 axis = m.applyVector(j.axis);
            if (axis.length() < 1e-6f) {
                if (!jr.complained) log::error("physics: the prismatic joint of \"" + o.path() + "\" has no axis");
                jr.complained = true;
                return;
            }
            b2PrismaticJointDef d;
            d.Initialize(other, own, anchor, toB2(axis / axis.length()));
            d.collideConnected = j.collideConnected;
            d.userData.pointer = self;
            jr.joint = world.CreateJoint(&d);
            break;
        }
        case Joint::Type::Distance: {
            const Object* c = j.connected.get();
            const Vec2 far = c ? c->worldMatrix().apply(j.connectedAnchor) : j.connectedAnchor;
            b2DistanceJointDef d;
            d.Initialize(other, own, toB2(far), anchor);
            d.collideConnected = j.collideConnected;
            d.userData.pointer = self;
            jr.joint = world.CreateJoint(&d);
            break;
        }
    }
    jr.applied = j;
}

void PhysicsWorld::Impl::applyJoint(const Joint& j, JointRuntime& jr) {
    const float lo = std::min(j.lower, j.upper), hi = std::max(j.lower, j.upper);
    switch (jr.joint->GetType()) {
        case e_revoluteJoint: {
            auto* r = static_cast<b2RevoluteJoint*>(jr.joint);
            r->EnableLimit(j.limited);
            r->SetLimits(lo * kDeg2Rad, hi * kDeg2Rad);
            r->EnableMotor(j.motor);
            r->SetMotorSpeed(j.motorSpeed * kDeg2Rad);
            r->SetMaxMotorTorque(j.maxMotorForce);
            break;
        }
        case e_prismaticJoint: {
            auto* p = static_cast<b2PrismaticJoint*>(jr.joint);
            p->EnableLimit(j.limited);
            p->SetLimits(lo, hi);
            p->EnableMotor(j.motor);
            p->SetMotorSpeed(j.motorSpeed);
            p->SetMaxMotorForce(j.maxMotorForce);
            break;
        }
        case e_distanceJoint: applyDistance(j, *static_cast<b2DistanceJoint*>(jr.joint)); break;
        default: break;
    }
}

void PhysicsWorld::Impl::syncJoints() {
    for (auto& jr : joints) jr->seen = false;
    for (const ObjRef& ref : jointed) {
        Object* o = ref.get();
        if (!o || !o->joint) continue;
        JointRuntime* jr = findJoint(*o);
        if (!jr) {
            joints.push_back(std::make_unique<JointRuntime>());
            jr = joints.back().get();
            jr->owner = ref;
        }
        jr->seen = true;
        const Joint& j = *o->joint;
        b2Body* own = find(*o)->body;  // listed objects have their body
        b2Body* other = nullptr;
        if (j.connected.empty()) {
            other = groundBody();
        } else if (Object* c = j.connected.get()) {
            // One without a body yet (inactive so far) is waited for; one that can have none is an error.
            if (BodyRuntime* crt = find(*c)) other = crt->body;
            if ((other == own || (!c->body && !c->collider)) && !jr->complained) {
                log::error("physics: the joint of \"" + o->path() + "\" connects to \"" + c->path() + "\", which " +
                           (other == own ? "is the object itself" : "has no body or collider"));
                jr->complained = true;
            }
            if (other == own) other = nullptr;
        }
        // The connected object went (or is not there yet): so does the joint.
        if (!other) {
            dropJoint(*jr);
            continue;
        }
        if (jr->joint && (!sameBuild(jr->applied, j) || jr->joint->GetBodyA() != other || jr->joint->GetBodyB() != own))
            dropJoint(*jr);
        if (!jr->joint) buildJoint(*o, *jr, other);
        if (jr->joint) applyJoint(j, *jr);
    }
    for (auto& jr : joints) {
        Object* o = jr->owner.get();
        if (!jr->seen || !o || !o->joint) dropJoint(*jr);
    }
    std::erase_if(joints, [](const std::unique_ptr<JointRuntime>& jr) { return !jr->seen || !jr->owner || !jr->owner->joint; });
}

void PhysicsWorld::Impl::applySprings(float dt) {
    for (auto& jr : joints) {
        Object* o = jr->owner.get();
        if (!jr->joint || jr->joint->GetType() != e_revoluteJoint || !o || !o->joint || o->joint->frequency <= 0) continue;
        const Joint& j = *o->joint;
        auto* r = static_cast<b2RevoluteJoint*>(jr->joint);
        b2Body& a = *r->GetBodyA();
        b2Body& b = *r->GetBodyB();
        if (!a.IsEnabled() || !b.IsEnabled()) continue;
        const b2Vec2 hinge = r->GetAnchorB();
        const float ia = inertiaAbout(a, hinge), ib = inertiaAbout(b, hinge);
        const float inertia = ia > 0 && ib > 0 ? ia * ib / (ia + ib) : std::max(ia, ib);
        if (inertia <= 0) continue;
        // The turn speed a damped spring reaches by the end of the step, solved for that end
        // (implicitly), so that no stiffness makes it blow up; the torque gives that speed.
        const float w = 2 * kPi * j.frequency;
        const float err = r->GetJointAngle() - j.restAngle * kDeg2Rad;
        const float speed = r->GetJointSpeed();
        const float next = (speed - dt * w * w * err) / (1 + 2 * j.dampingRatio * w * dt + dt * dt * w * w);
        const float torque = inertia * (next - speed) / dt;
        b.ApplyTorque(torque, true);
        a.ApplyTorque(-torque, true);
    }
}

void PhysicsWorld::Impl::holdLimits() {
    for (auto& jr : joints) {
        if (!jr->joint || jr->joint->GetType() != e_revoluteJoint) continue;
        auto* r = static_cast<b2RevoluteJoint*>(jr->joint);
        b2Body& a = *r->GetBodyA();
        b2Body& b = *r->GetBodyB();
        if (!r->IsLimitEnabled() || a.GetType() == b2_dynamicBody || b.GetType() != b2_dynamicBody || !a.IsEnabled() ||
            !b.IsEnabled())
            continue;
        // Box2D lets a hard-pulled hinge sink a little past its limit (up to two degrees). One that
        // turns in a fixed frame (a lever, a see-saw) is put back on it, so its travel holds exactly.
        const float angle = r->GetJointAngle();
        const float limit = std::clamp(angle, r->GetLowerLimit(), r->GetUpperLimit());
        if (std::fabs(angle - limit) <= kLimitTolerance) continue;
        const float turn = limit - angle;
        const b2Rot rot(turn);
        const b2Vec2 hinge = r->GetAnchorA();
        b.SetTransform(hinge + b2Mul(rot, b.GetPosition() - hinge), b.GetAngle() + turn);
        // What was still turning it outwards is taken away: it now turns with the frame.
        const float outwards = (b.GetAngularVelocity() - a.GetAngularVelocity()) * (angle - limit);
        if (outwards > 0) {
            b.SetAngularVelocity(a.GetAngularVelocity());
            b.SetLinearVelocity(a.GetLinearVelocityFromWorldPoint(b.GetWorldCenter()));
        }
    }
}

}  // namespace td
