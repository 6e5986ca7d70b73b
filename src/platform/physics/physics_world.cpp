#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/collider_shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/script.h"

namespace td {

// One Box2D body and what it was built from, so changes made by scripts are seen next step.
struct BodyRuntime {
    ObjRef owner;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<ConvexPiece> pieces;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    bool contactsOn = true;
    float appliedMass = -1;
    Vec2 syncedPosition;  // the pose body and object last agreed on
    float syncedAngle = 0;
    bool seen = false;
    bool moving = false;  // a physics move is due in the next step
    Vec2 moveTarget;
    b2Vec2 velocityBeforeMove{0, 0};
};

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kPoseTolerance = 1e-5f;
constexpr float kShapeTolerance = 1e-4f;

b2BodyType toB2(Body::Type t) {
    switch (t) {
        case Body::Type::Dynamic: return b2_dynamicBody;
        case Body::Type::Kinematic: return b2_kinematicBody;
        case Body::Type::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

BodyRuntime* runtimeOf(b2Fixture* f) {
    return reinterpret_cast<BodyRuntime*>(f->GetBody()->GetUserData().pointer);
}

bool samePieces(const std::vector<ConvexPiece>& a, const std::vector<ConvexPiece>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t k = 0; k < a[i].size(); ++k)
            if (std::fabs(a[i][k].x - b[i][k].x) > kShapeTolerance || std::fabs(a[i][k].y - b[i][k].y) > kShapeTolerance)
                return false;
    }
    return true;
}

b2Filter filterFor(bool contactsOn) {
    b2Filter f;
    if (!contactsOn) f.categoryBits = f.maskBits = 0;
    return f;
}

// Two objects touching, as the scripts hear of it: one enter when it starts, one exit when it ends
// (exits only for solid contacts; triggers have no exit callback).
struct Touch {
    ObjRef a, b;
    bool trigger = false;
    bool operator==(const Touch& o) const {
        return trigger == o.trigger && ((a == o.a && b == o.b) || (a == o.b && b == o.a));
    }
};

void addUnique(std::vector<Touch>& list, const Touch& t) {
    for (const Touch& x : list)
        if (x == t) return;
    list.push_back(t);
}

bool contains(const std::vector<Touch>& list, const Touch& t) {
    for (const Touch& x : list)
        if (x == t) return true;
    return false;
}

enum class Event : uint8_t { CollisionEnter, CollisionExit, TriggerEnter };

// Calls every enabled, started script of `self` about `other`. Handles are resolved before each
// call: a callback may deactivate or tear down either object.
void notify(ObjRef self, ObjRef other, Event kind) {
    for (size_t i = 0;; ++i) {
        Object* s = self.get();
        Object* o = other.get();
        if (!s || !o || !s->activeInHierarchy() || i >= s->scripts().size()) return;
        Script* sc = s->scripts()[i].get();
        if (!sc->enabled || !sc->started()) continue;
        switch (kind) {
            case Event::CollisionEnter: sc->onCollisionEnter(o); break;
            case Event::CollisionExit: sc->onCollisionExit(o); break;
            case Event::TriggerEnter: sc->onTriggerEnter(o); break;
        }
    }
}

}  // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0, -9.81f)};
    std::unordered_map<const Object*, std::unique_ptr<BodyRuntime>> bodies;
    std::vector<Touch> touching;  // as reported after the last step

    BodyRuntime* find(const Object& o) {
        auto it = bodies.find(&o);
        if (it == bodies.end()) return nullptr;
        if (it->second->owner.get() != &o) {  // the object went without forget(); its address is reused
            destroy(it->second.get());
            bodies.erase(it);
            return nullptr;
        }
        return it->second.get();
    }

    void destroy(BodyRuntime* rt) {
        if (rt->body) world.DestroyBody(rt->body);
        rt->body = nullptr;
        rt->fixtures.clear();
    }

    BodyRuntime* create(Object& o) {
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
        bodies[&o] = std::move(rt);
        return raw;
    }

    // The body of an object, made now if the object should have one.
    BodyRuntime* ensure(Object& o) {
        if (BodyRuntime* rt = find(o)) return rt;
        if (!o.body && !o.collider) return nullptr;
        BodyRuntime* rt = create(o);
        sync(o, *rt);
        return rt;
    }

    void rebuildFixtures(const Object& o, BodyRuntime& rt, std::vector<ConvexPiece> pieces) {
        for (b2Fixture* f : rt.fixtures) rt.body->DestroyFixture(f);
        rt.fixtures.clear();
        const Collider* c = o.collider.get();
        rt.pieces = std::move(pieces);
        rt.trigger = c && c->isTrigger;
        rt.friction = c ? c->friction : 0;
        rt.bounciness = c ? c->bounciness : 0;
        rt.contactsOn = c && c->enabled;
        for (const ConvexPiece& piece : rt.pieces) {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) pts[i].Set(piece[i].x, piece[i].y);
            b2PolygonShape shape;
            shape.Set(pts, static_cast<int32>(piece.size()));
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = rt.friction;
            fd.restitution = rt.bounciness;
            fd.isSensor = rt.trigger;
            fd.filter = filterFor(rt.contactsOn);
            rt.fixtures.push_back(rt.body->CreateFixture(&fd));
        }
        rt.appliedMass = -1;
    }

    void applyMass(BodyRuntime& rt, float mass) {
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

    // Brings one body in line with its object.
    void sync(Object& o, BodyRuntime& rt) {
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
            // Instantiated copies carry the original's pointer; it is set anew each step.
            o.body->runtime = &rt;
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
        std::vector<ConvexPiece> pieces = colliderPieces(o, angle);
        if (!samePieces(pieces, rt.pieces) || rt.trigger != (c && c->isTrigger) ||
            rt.friction != (c ? c->friction : 0) || rt.bounciness != (c ? c->bounciness : 0)) {
            rebuildFixtures(o, rt, std::move(pieces));
        }
        bool contactsOn = c && c->enabled;
        if (contactsOn != rt.contactsOn) {
            rt.contactsOn = contactsOn;
            for (b2Fixture* f : rt.fixtures) f->SetFilterData(filterFor(contactsOn));
        }
        if (type == b2_dynamicBody && rt.appliedMass != part->mass) applyMass(rt, part->mass);
    }

    void writeBack(Object& o, BodyRuntime& rt) {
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

    void syncTree(Object& o) {
        if ((o.body || o.collider)) {
            BodyRuntime* rt = find(o);
            if (!rt && o.activeInHierarchy() && !o.pendingDestroy()) rt = create(o);
            if (rt) sync(o, *rt);
        }
        for (auto& c : o.children()) syncTree(*c);
    }

    static bool treeHasBody(const Object& o) {
        if (o.body) return true;
        for (auto& c : o.children())
            if (treeHasBody(*c)) return true;
        return false;
    }

    // Box2D makes no contacts between two non-dynamic bodies, but a kinematic body pushed by
    // physics moves must still meet static colliders and triggers (the player's bus and the
    // traffic). Their overlaps are found here.
    void kinematicOverlaps(std::vector<Touch>& now) {
        for (auto& [obj, rtp] : bodies) {
            BodyRuntime& rt = *rtp;
            if (!rt.body || rt.body->GetType() != b2_kinematicBody || !rt.body->IsEnabled() || !rt.contactsOn) continue;
            for (b2Fixture* f : rt.fixtures) {
                struct Query : b2QueryCallback {
                    b2Fixture* self;
                    std::vector<Touch>* out;
                    bool ReportFixture(b2Fixture* g) override {
                        b2Body* gb = g->GetBody();
                        if (gb == self->GetBody() || gb->GetType() == b2_dynamicBody) return true;
                        if (g->GetFilterData().maskBits == 0) return true;
                        if (b2TestOverlap(self->GetShape(), 0, g->GetShape(), 0, self->GetBody()->GetTransform(), gb->GetTransform()))
                            addUnique(*out, {runtimeOf(self)->owner, runtimeOf(g)->owner, self->IsSensor() || g->IsSensor()});
                        return true;
                    }
                } q;
                q.self = f;
                q.out = &now;
                world.QueryAABB(&q, f->GetAABB(0));
            }
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

void PhysicsWorld::step(Object& root, float dt) {
    Impl& w = *impl_;
    if (dt <= 0) return;
    // Scenes that only use colliders for hit tests never need a world.
    if (w.bodies.empty() && !Impl::treeHasBody(root)) return;

    for (auto& [obj, rt] : w.bodies) rt->seen = false;
    w.syncTree(root);
    // Bodies whose object went, left the tree, or lost both its body and its collider.
    for (auto it = w.bodies.begin(); it != w.bodies.end();) {
        Object* o = it->second->owner.get();
        if (!it->second->seen || !o || (!o->body && !o->collider)) {
            w.destroy(it->second.get());
            it = w.bodies.erase(it);
        } else {
            ++it;
        }
    }

    for (auto& [obj, rt] : w.bodies) {
        if (!rt->moving || !rt->body->IsEnabled()) continue;
        b2Vec2 from = rt->body->GetPosition();
        rt->body->SetLinearVelocity(b2Vec2((rt->moveTarget.x - from.x) / dt, (rt->moveTarget.y - from.y) / dt));
    }

    w.world.Step(dt, kVelocityIterations, kPositionIterations);

    for (auto& [obj, rt] : w.bodies) {
        if (rt->moving) {
            rt->moving = false;
            rt->body->SetLinearVelocity(rt->velocityBeforeMove);
        }
        Object* o = rt->owner.get();
        if (o && o->body && o->body->type != Body::Type::Static && rt->body->IsEnabled()) w.writeBack(*o, *rt);
    }

    std::vector<Touch> now;
    for (b2Contact* c = w.world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        addUnique(now, {runtimeOf(fa)->owner, runtimeOf(fb)->owner, fa->IsSensor() || fb->IsSensor()});
    }
    w.kinematicOverlaps(now);

    struct Pending {
        Touch touch;
        Event kind;
    };
    std::vector<Pending> events;
    for (const Touch& t : w.touching)
        if (!t.trigger && !contains(now, t)) events.push_back({t, Event::CollisionExit});
    for (const Touch& t : now)
        if (!contains(w.touching, t)) events.push_back({t, t.trigger ? Event::TriggerEnter : Event::CollisionEnter});
    w.touching = std::move(now);

    for (const Pending& e : events) {
        notify(e.touch.a, e.touch.b, e.kind);
        notify(e.touch.b, e.touch.a, e.kind);
    }
}

void PhysicsWorld::forget(Object& object) {
    if (BodyRuntime* rt = impl_->find(object)) {
        impl_->destroy(rt);
        impl_->bodies.erase(&object);
    }
    for (auto& c : object.children()) forget(*c);
}

bool PhysicsWorld::addImpulse(Object& object, Vec2 impulse) {
    BodyRuntime* rt = impl_->ensure(object);
    if (!rt) return false;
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
    b2Vec2 v = rt->moving ? rt->velocityBeforeMove : rt->body->GetLinearVelocity();
    return {v.x, v.y};
}

bool PhysicsWorld::movePosition(Object& object, Vec2 target) {
    BodyRuntime* rt = impl_->ensure(object);
    if (!rt) return false;
    if (rt->body->GetType() == b2_staticBody) {
        object.setPosition({target.x, target.y, object.position().z});
        return true;
    }
    if (!rt->moving) rt->velocityBeforeMove = rt->body->GetLinearVelocity();
    rt->moving = true;
    rt->moveTarget = target;
    return true;
}

}  // namespace td
