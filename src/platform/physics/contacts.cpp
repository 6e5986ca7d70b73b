// Which objects touch after a step, and the callbacks that tell their scripts what changed.
#include <algorithm>

#include "platform/physics/physics_world_impl.h"
#include "platform/scene/object.h"
#include "platform/scene/script.h"

namespace td {
namespace {

void addUnique(std::vector<Touch>& list, const Touch& t) {
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

bool contains(const std::vector<Touch>& list, const Touch& t) { return std::find(list.begin(), list.end(), t) != list.end(); }

// Box2D's own rule for category and mask bits (a switched-off collider has neither).
bool meet(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

enum class Event : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

bool wants(const Script& s, const Object& other) {
    return s.contactTags.empty() || std::find(s.contactTags.begin(), s.contactTags.end(), other.tag) != s.contactTags.end();
}

// Calls every enabled, started script of `self` about `other`. Handles are resolved before each
// call: a callback may deactivate or tear down either object.
void notify(ObjRef self, ObjRef other, Event kind) {
    for (size_t i = 0;; ++i) {
        Object* s = self.get();
        Object* o = other.get();
        if (!s || !o || !s->activeInHierarchy() || i >= s->scripts().size()) return;
        Script* sc = s->scripts()[i].get();
        if (!sc->enabled || !sc->started() || !wants(*sc, *o)) continue;
        switch (kind) {
            case Event::CollisionEnter: sc->onCollisionEnter(o); break;
            case Event::CollisionExit: sc->onCollisionExit(o); break;
            case Event::TriggerEnter: sc->onTriggerEnter(o); break;
            case Event::TriggerExit: sc->onTriggerExit(o); break;
        }
    }
}

}  // namespace

void PhysicsWorld::Impl::collectTouches(std::vector<Touch>& now) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        addUnique(now, {runtimeOf(fa)->owner, runtimeOf(fb)->owner, fa->IsSensor() || fb->IsSensor()});
    }
}

// Box2D makes no contacts between two non-dynamic bodies, but a kinematic body pushed by physics
// moves must still meet static colliders, triggers and other kinematic bodies (the player's bus
// and the traffic). Their overlaps are found here.
void PhysicsWorld::Impl::kinematicOverlaps(std::vector<Touch>& now) {
    struct Query : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<Touch>* out = nullptr;
        bool ReportFixture(b2Fixture* g) override {
            b2Body* gb = g->GetBody();
            if (gb == self->GetBody() || gb->GetType() == b2_dynamicBody || !gb->IsEnabled() || !meet(*self, *g)) return true;
            if (b2TestOverlap(self->GetShape(), 0, g->GetShape(), 0, self->GetBody()->GetTransform(), gb->GetTransform()))
                addUnique(*out, {runtimeOf(self)->owner, runtimeOf(g)->owner, self->IsSensor() || g->IsSensor()});
            return true;
        }
    };
    for (auto& rt : bodies) {
        if (rt->body->GetType() != b2_kinematicBody || !rt->body->IsEnabled() || !rt->contactsOn) continue;
        for (b2Fixture* f : rt->fixtures) {
            Query q;
            q.self = f;
            q.out = &now;
            world.QueryAABB(&q, f->GetAABB(0));
        }
    }
}

void PhysicsWorld::Impl::reportContacts() {
    std::vector<Touch> now;
    collectTouches(now);
    kinematicOverlaps(now);

    struct Pending {
        Touch touch;
        Event kind;
    };
    std::vector<Pending> events;
    for (const Touch& t : touching)
        if (!contains(now, t)) events.push_back({t, t.trigger ? Event::TriggerExit : Event::CollisionExit});
    for (const Touch& t : now)
        if (!contains(touching, t)) events.push_back({t, t.trigger ? Event::TriggerEnter : Event::CollisionEnter});
    touching = std::move(now);

    for (const Pending& e : events) {
        notify(e.touch.a, e.touch.b, e.kind);
        notify(e.touch.b, e.touch.a, e.kind);
    }
}

}  // namespace td
