// Keeping Box2D bodies in line with their objects, and physics moves.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"

namespace td {
namespace {

constexpr float kPoseTolerance = 1e-5f;
// A dynamic body under a physics move hangs on a stiff spring at its origin: it follows the
// finger within a few steps while its joints and what it bumps into still hold it.
constexpr float kDragFrequency = 30;
constexpr float kDragDamping = 0.7f;
constexpr float kDragMaxAcceleration = 1000;  // world units per second squared

b2BodyType toB2(Body::Type t) {
    switch (t) {
        case Body::Type::Dynamic: return b2_dynamicBody;
        case Body::Type::Kinematic: return b2_kinematicBody;
        case Body::Type::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

b2Filter filterFor(const BodyRuntime& rt) {
    b2Filter f;
    f.categoryBits = rt.contactsOn ? rt.category : 0;
    f.maskBits = rt.contactsOn ? rt.mask : 0;
    return f;
}

bool hasBodyParts(const Object& o) { return o.body || o.collider; }

}  // namespace

BodyRuntime* runtimeOf(b2Fixture* f) { return reinterpret_cast<BodyRuntime*>(f->GetBody()->GetUserData().pointer); }

PhysicsWorld::Impl::Impl() { world.SetDestructionListener(this); }

PhysicsWorld::Impl::~Impl() { world.SetDestructionListener(nullptr); }

b2Body* PhysicsWorld::Impl::groundBody() {
    if (!ground) {
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }
    return ground;
}

BodyRuntime* PhysicsWorld::Impl::find(const Object& o) {
    auto it = byObject.find(&o);
    if (it == byObject.end()) return nullptr;
    BodyRuntime* rt = it->second;
    if (rt->owner.get() != &o) {  // the object went without forget(); its address is reused
        erase(rt);
        return nullptr;
    }
    return rt;
}

BodyRuntime* PhysicsWorld::Impl::create(Object& o) {
    auto rt = std::make_unique<BodyRuntime>();
    rt->owner = o.ref();
    b2BodyDef def;
    def.type = o.body ? toB2(o.body->type) : b2_staticBody;
    rt->syncedPosition = o.position().xy();
    rt->syncedAngle = o.eulerAngles().z;
    def.position.Set(rt->syncedPosition.x, rt->syncedPosition.y);
    def.angle = rt->syncedAngle * kDeg2Rad;
    // Scenes hold a handful of bodies; sleeping would only let moved colliders slip by resting ones.
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rt.get());
    rt->body = world.CreateBody(&def);
    BodyRuntime* raw = rt.get();
    byObject[&o] = raw;
    bodies.push_back(std::move(rt));
    return raw;
}

BodyRuntime* PhysicsWorld::Impl::ensure(Object& o) {
    if (BodyRuntime* rt = find(o)) return rt;
    if (!hasBodyParts(o)) return nullptr;
    BodyRuntime* rt = create(o);
    sync(o, *rt);
    return rt;
}

void PhysicsWorld::Impl::dropDrag(BodyRuntime& rt) {
    if (rt.drag) world.DestroyJoint(rt.drag);
    rt.drag = nullptr;
}

void PhysicsWorld::Impl::erase(BodyRuntime* rt) {
    dropDrag(*rt);
    // Box2D takes the body's joints with it and tells SayGoodbye, which forgets them.
    if (rt->body) world.DestroyBody(rt->body);
    for (auto it = byObject.begin(); it != byObject.end(); ++it)
        if (it->second == rt) {
            byObject.erase(it);
            break;
        }
    std::erase_if(bodies, [rt](const std::unique_ptr<BodyRuntime>& p) { return p.get() == rt; });
}

void PhysicsWorld::Impl::rebuildFixtures(const Object& o, BodyRuntime& rt, ColliderGeometry geometry) {
    for (b2Fixture* f : rt.fixtures) rt.body->DestroyFixture(f);
    rt.fixtures.clear();
    const Collider* c = o.collider.get();
    rt.geometry = std::move(geometry);
    rt.trigger = c && c->isTrigger;
    rt.friction = c ? c->friction : 0;
    rt.bounciness = c ? c->bounciness : 0;
    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = rt.friction;
    fd.restitution = rt.bounciness;
    fd.isSensor = rt.trigger;
    fd.filter = filterFor(rt);
    if (rt.geometry.circle) {
        b2CircleShape shape;
        shape.m_p.Set(rt.geometry.centre.x, rt.geometry.centre.y);
        shape.m_radius = rt.geometry.radius;
        fd.shape = &shape;
        rt.fixtures.push_back(rt.body->CreateFixture(&fd));
    }
    for (const ConvexPiece& piece : rt.geometry.pieces) {
        b2Vec2 pts[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) pts[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape shape;
        shape.Set(pts, static_cast<int32>(piece.size()));
        fd.shape = &shape;
        rt.fixtures.push_back(rt.body->CreateFixture(&fd));
    }
    rt.appliedMass = -1;
}

void PhysicsWorld::Impl::applyMass(BodyRuntime& rt, float mass) {
    // Density 1 gives the shape's own mass distribution; scale it to the mass the body asks for.
    rt.body->ResetMassData();
    b2MassData md;
    rt.body->GetMassData(&md);
    float m = mass > 0 ? mass : 1;
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    rt.body->SetMassData(&md);
    rt.appliedMass = mass;
}

void PhysicsWorld::Impl::sync(Object& o, BodyRuntime& rt) {
    rt.seen = true;
    b2Body* b = rt.body;
    const Body* part = o.body.get();
    b2BodyType type = part ? toB2(part->type) : b2_staticBody;
    if (b->GetType() != type) {
        b->SetType(type);
        rt.appliedMass = -1;
    }
    if (part) {
        b->SetGravityScale(part->gravityScale);
        b->SetLinearDamping(part->linearDamping);
        b->SetAngularDamping(part->angularDamping);
        b->SetFixedRotation(part->fixedRotation);
    }
    bool on = o.activeInHierarchy() && !o.pendingDestroy() && (!part || part->simulated);
    b->SetEnabled(on);
    if (!on) return;

    Vec2 pos = o.position().xy();
    float angle = o.eulerAngles().z;
    if ((pos - rt.syncedPosition).length() > kPoseTolerance || std::fabs(angle - rt.syncedAngle) > kPoseTolerance) {
        // Moved by a script, a tween or a parent: the body jumps there.
        b->SetTransform(b2Vec2(pos.x, pos.y), angle * kDeg2Rad);
        rt.syncedPosition = pos;
        rt.syncedAngle = angle;
    }

    const Collider* c = o.collider.get();
    ColliderGeometry geometry = colliderGeometry(o, angle);
    if (!geometry.sameAs(rt.geometry) || rt.trigger != (c && c->isTrigger) || rt.friction != (c ? c->friction : 0) ||
        rt.bounciness != (c ? c->bounciness : 0)) {
        rebuildFixtures(o, rt, std::move(geometry));
    }
    bool contactsOn = c && c->enabled;
    uint16_t category = c ? layers.bit(c->layer) : 1;
    uint16_t mask = c ? layers.mask(c->collidesWith) : 0xFFFF;
    if (contactsOn != rt.contactsOn || category != rt.category || mask != rt.mask) {
        rt.contactsOn = contactsOn;
        rt.category = category;
        rt.mask = mask;
        for (b2Fixture* f : rt.fixtures) f->SetFilterData(filterFor(rt));
    }
    if (type == b2_dynamicBody && rt.appliedMass != part->mass) applyMass(rt, part->mass);
}

void PhysicsWorld::Impl::syncTree(Object& o) {
    if (hasBodyParts(o)) {
        BodyRuntime* rt = find(o);
        if (!rt && o.activeInHierarchy() && !o.pendingDestroy()) rt = create(o);
        if (rt) {
            sync(o, *rt);
            if (o.joint) jointed.push_back(o.ref());
        }
    }
    for (auto& c : o.children()) syncTree(*c);
}

void PhysicsWorld::Impl::syncBodies(Object& root) {
    for (auto& rt : bodies) rt->seen = false;
    jointed.clear();
    syncTree(root);
    // Bodies whose object went, left the tree, or lost both its body and its collider.
    std::vector<BodyRuntime*> gone;
    for (auto& rt : bodies) {
        Object* o = rt->owner.get();
        if (!rt->seen || !o || !hasBodyParts(*o)) gone.push_back(rt.get());
    }
    for (BodyRuntime* rt : gone) erase(rt);
}

void PhysicsWorld::Impl::applyMoves(float dt) {
    for (auto& rtp : bodies) {
        BodyRuntime& rt = *rtp;
        b2Body* b = rt.body;
        const bool due = rt.moving && b->IsEnabled();
        // A step without a move is the finger letting go.
        if (rt.drag && !(due && b->GetType() == b2_dynamicBody)) dropDrag(rt);
        if (!due) continue;
        if (b->GetType() == b2_kinematicBody) {
            b2Vec2 from = b->GetPosition();
            b->SetLinearVelocity(b2Vec2((rt.moveTarget.x - from.x) / dt, (rt.moveTarget.y - from.y) / dt));
            continue;
        }
        if (b->GetType() != b2_dynamicBody) continue;
        if (!rt.drag) {
            b2MouseJointDef def;
            def.bodyA = groundBody();
            def.bodyB = b;
            def.target = b->GetPosition();  // held by its origin, the point scripts move
            def.maxForce = kDragMaxAcceleration * b->GetMass();
            b2LinearStiffness(def.stiffness, def.damping, kDragFrequency, kDragDamping, def.bodyA, def.bodyB);
            def.userData.pointer = reinterpret_cast<uintptr_t>(&rt);
            rt.drag = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
        }
        rt.drag->SetTarget(b2Vec2(rt.moveTarget.x, rt.moveTarget.y));
    }
}

void PhysicsWorld::Impl::finishMoves() {
    for (auto& rt : bodies) {
        if (!rt->moving) continue;
        rt->moving = false;
        // A kinematic move's velocity does not linger; a dragged dynamic body keeps its swing.
        if (rt->body->GetType() == b2_kinematicBody) rt->body->SetLinearVelocity(rt->velocityBeforeMove);
    }
}

void PhysicsWorld::Impl::writeBack(Object& o, BodyRuntime& rt) {
    b2Vec2 p = rt.body->GetPosition();
    float angle = rt.body->GetAngle() * kRad2Deg;
    if (std::fabs(p.x - rt.syncedPosition.x) <= kPoseTolerance && std::fabs(p.y - rt.syncedPosition.y) <= kPoseTolerance &&
        std::fabs(angle - rt.syncedAngle) <= kPoseTolerance)
        return;
    Vec3 e = o.eulerAngles();
    o.setPosition({p.x, p.y, o.position().z});
    o.setEulerAngles({e.x, e.y, angle});
    // Remember what the object reads back, so rounding through its parents is not taken for a move.
    rt.syncedPosition = o.position().xy();
    rt.syncedAngle = o.eulerAngles().z;
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& rt : bodies) {
        Object* o = rt->owner.get();
        if (o && o->body && o->body->type != Body::Type::Static && rt->body->IsEnabled()) writeBack(*o, *rt);
    }
}

}  // namespace td
