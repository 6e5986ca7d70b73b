// Inside the physics world: what it keeps for each body and joint, and the stages of a step.
// Only the physics sources include this. Nothing here runs during Box2D's own step: the world is
// changed before it and contacts are read after it, so scripts may change anything in callbacks.
#pragma once
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider_shapes.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/components.h"
#include "platform/scene/handle.h"

namespace td {

class Object;

// One Box2D body and what it was built from, so changes made by scripts are seen next step.
struct BodyRuntime {
    ObjRef owner;
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    ColliderGeometry geometry;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    bool contactsOn = true;
    uint16_t category = 1, mask = 0xFFFF;
    float appliedMass = -1;
    Vec2 syncedPosition;  // the pose body and object last agreed on
    float syncedAngle = 0;
    bool seen = false;
    bool moving = false;  // a physics move is due in the next step
    Vec2 moveTarget;
    b2Vec2 velocityBeforeMove{0, 0};
    b2MouseJoint* drag = nullptr;  // what pulls a dynamic body to its move target
};

// The Box2D joint made for an object's Joint part.
struct JointRuntime {
    ObjRef owner;
    b2Joint* joint = nullptr;
    Joint applied;          // the part as last given to Box2D
    bool seen = false;
    bool complained = false;  // a joint that cannot be made says so once
};

// Two objects touching, as the scripts hear of it: one enter when it starts, one exit when it ends.
struct Touch {
    ObjRef a, b;
    bool trigger = false;
    bool operator==(const Touch& o) const {
        return trigger == o.trigger && ((a == o.b && b == o.a) || (a == o.a && b == o.b));
    }
};

struct PhysicsWorld::Impl : b2DestructionListener {
    Impl();
    ~Impl() override;

    b2World world{b2Vec2(0, -9.81f)};
    b2Body* ground = nullptr;                           // the world's side of joints to the world
    std::vector<std::unique_ptr<BodyRuntime>> bodies;   // in the order they were made
    std::unordered_map<const Object*, BodyRuntime*> byObject;
    std::vector<std::unique_ptr<JointRuntime>> joints;
    std::vector<ObjRef> jointed;  // objects with a joint part met by the last sync
    std::vector<Touch> touching;  // as reported after the last step
    PhysicsLayers layers;

    // --- bodies (body_sync.cpp) ---------------------------------------------------------------
    BodyRuntime* find(const Object& o);
    BodyRuntime* create(Object& o);
    BodyRuntime* ensure(Object& o);  // the body of an object, made now if it should have one
    void erase(BodyRuntime* rt);     // its joints go with it
    void syncBodies(Object& root);   // new, changed, inactive and moved objects; gone ones dropped
    void applyMoves(float dt);
    void finishMoves();
    void writeBack();
    b2Body* groundBody();

    // --- joints (joints.cpp) ------------------------------------------------------------------
    JointRuntime* findJoint(const Object& o);
    void syncJoints();
    void applySprings(float dt);
    void holdLimits();  // after the step
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // --- contacts (contacts.cpp) --------------------------------------------------------------
    void reportContacts();

private:
    void syncTree(Object& o);
    void sync(Object& o, BodyRuntime& rt);
    void rebuildFixtures(const Object& o, BodyRuntime& rt, ColliderGeometry geometry);
    void applyMass(BodyRuntime& rt, float mass);
    void writeBack(Object& o, BodyRuntime& rt);
    void dropDrag(BodyRuntime& rt);
    void dropJoint(JointRuntime& jr);
    void buildJoint(Object& o, JointRuntime& jr, b2Body* other);
    void applyJoint(const Joint& j, JointRuntime& jr);
    void collectTouches(std::vector<Touch>& now);
    void kinematicOverlaps(std::vector<Touch>& now);
};

BodyRuntime* runtimeOf(b2Fixture* f);

}  // namespace td
