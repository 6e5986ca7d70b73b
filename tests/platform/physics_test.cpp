/*
 * Checks the physics of a scene from the outside: objects get colliders, bodies and joints, the
 * engine is ticked, and the tests look at positions, velocities and the events that scripts heard.
 * A recording script writes the events of all listeners into one list, so their order and number
 * can be compared. Point and overlap queries are tested on scenes that are never ticked. Further
 * tests load scene files written on the spot, good and broken, and cut polygon outlines into
 * convex pieces. Most distances follow from unit boxes and a ground whose top lies at 0.5.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/script.h"
#include "support/cases.h"
#include "support/files.h"

namespace td {
namespace {

// Writes what it hears as "<own object> <event> <other object>".
struct Recorder : Script {
    // Its `log` has to be set before the first event, which listen() takes care of.
    TD_SCRIPT(Recorder)
    std::vector<std::string>* log = nullptr;
    std::function<void(Object*)> onEnter;  // extra reaction to any enter
    void hear(const char* what, Object* other) { log->push_back(object()->name + " " + what + " " + other->name); }
    // The line is written before the extra reaction runs, so the event is on record even if that
    // reaction destroys objects.
    void onCollisionEnter(Object* o) override {
        hear("enter", o);
        if (onEnter) onEnter(o);
    }
    void onCollisionExit(Object* o) override { hear("exit", o); }
    void onTriggerEnter(Object* o) override {
        hear("trigger", o);
        if (onEnter) onEnter(o);
    }
    void onTriggerExit(Object* o) override { hear("untrigger", o); }
};

// Gives each test an engine with an empty scene and helpers to fill it. The helpers only set up
// components; the tests then change fields before or between ticks.
class Physics : public ::testing::Test {
protected:
    Engine engine;
    Scene* scene = nullptr;
    // Shared by the scripts that listen() adds, so events of different objects stand in the order
    // they came.
    std::vector<std::string> heard;
    log::Sink previousSink;
    std::vector<std::string> logLines;

    void SetUp() override {
        engine.scenes.setScene(std::make_unique<Scene>("physics"));
        scene = engine.scenes.current();
        // The sink writes into this fixture, so TearDown must put the old one back before the
        // fixture goes away.
        previousSink = log::setSink([this](log::Level, std::string_view m) { logLines.emplace_back(m); });
    }
    void TearDown() override { log::setSink(previousSink); }

    // A collider without a body, which stays put and acts as ground, wall or trigger area.
    Object* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
        Object* o = scene->root().createChild(name);
        o->localPosition = {at.x, at.y, 0};
        o->collider = std::make_unique<Collider>();
        o->collider->size = size;
        return o;
    }
    // A unit box with a body. It is dynamic unless told otherwise and so falls with the scene's
    // gravity.
    Object* body(const std::string& name, Vec2 at, Body::Type type = Body::Type::Dynamic) {
        Object* o = box(name, at);
        o->body = std::make_unique<Body>();
        o->body->type = type;
        return o;
    }
    // Starts from the box of body() and changes the shape, after which `radius` counts.
    Object* circle(const std::string& name, Vec2 at, float radius) {
        Object* o = body(name, at);
        o->collider->shape = Collider::Shape::Circle;
        o->collider->radius = radius;
        return o;
    }
    // Without a `connected` object the joint holds on to the world itself. Callers set the rest
    // through the returned reference before they tick.
    Joint& joint(Object* o, Joint::Type type, Object* connected = nullptr) {
        o->joint = std::make_unique<Joint>();
        o->joint->type = type;
        if (connected) o->joint->connected = connected;
        return *o->joint;
    }
    // Each call adds another script, so two calls on one object record each of its events twice.
    Recorder* listen(Object* o) {
        auto* r = static_cast<Recorder*>(o->addScript(std::make_unique<Recorder>()));
        r->log = &heard;
        return r;
    }
    // Runs whole engine ticks, scripts included, and not just the physics step. Sixty of them make
    // one second.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) engine.tick();
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

struct FallCase : testing::NamedCase {
    float gravityScale, timeScale, expectedDrop;  // after one second of ticks
};
class PhysicsFall : public Physics, public ::testing::WithParamInterface<FallCase> {};
// The drop after one second is half of gravity, 9.81 / 2 = 4.905, times the gravity scale. With a
// time scale of 0 the ticks go by but the ball stays where it is.
TEST_P(PhysicsFall, DropFollowsGravityScaleAndGameSpeed) {
    auto c = GetParam();
    Object* o = body("ball", {0, 3});
    o->body->gravityScale = c.gravityScale;
    engine.time.timeScale = c.timeScale;
    ticks(60);
    // Five percent covers the difference between stepping and the exact formula. The small
    // constant keeps the tolerance above zero where no drop is expected.
    EXPECT_NEAR(3 - o->position().y, c.expectedDrop, 0.05f * c.expectedDrop + 1e-4f);
    EXPECT_FLOAT_EQ(o->position().x, 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsFall,
                         ::testing::Values(FallCase{{"full_gravity"}, 1, 1, 4.905f}, FallCase{{"half_gravity"}, 0.5f, 1, 2.45f},
                                           FallCase{{"no_gravity"}, 0, 1, 0}, FallCase{{"paused"}, 1, 0, 0}),
                         testing::CaseName{});

// The scale is changed on the component, with no call to the physics, and the running body has to
// pick it up. Half a second of fall gives about -4.9, which must then stay the same.
TEST_F(Physics, GravityScaleChangedMidFallTakesEffect) {
    Object* o = body("ball", {0, 0});
    ticks(30);
    float v = physics::velocity(*o).y;
    ASSERT_LT(v, -4);
    o->body->gravityScale = 0;
    ticks(30);
    EXPECT_NEAR(physics::velocity(*o).y, v, 1e-3f);  // it coasts on
}

// An impulse changes velocity by impulse over mass: 12 / 1 = 12 for the default mass and 12 / 4 =
// 3 for the heavy box.
TEST_F(Physics, UpwardImpulseDependsOnMass) {
    Object* light = body("light", {0, 0});
    Object* heavy = body("heavy", {5, 0});
    heavy->body->mass = 4;
    for (Object* o : {light, heavy}) {
        o->body->gravityScale = 0;
        physics::addImpulse(*o, {0, 12});
    }
    // Read before the first tick, so the impulse has to show at once and not after a step.
    EXPECT_NEAR(physics::velocity(*light).y, 12, 1e-3f);
    EXPECT_NEAR(physics::velocity(*heavy).y, 3, 1e-3f);
    ticks(1);
    // One tick at speed 12 moves it 12 / 60 = 0.2.
    EXPECT_NEAR(light->position().y, 12 * kTickSeconds, 1e-3f);
}

// Both writing calls log a line. Reading the velocity just gives zero: it comes before the count
// of two lines and adds none.
TEST_F(Physics, ImpulseWithoutABodyIsLoggedAndHarmless) {
    Object* o = scene->root().createChild("plain");
    physics::addImpulse(*o, {0, 12});
    physics::setVelocity(*o, {1, 0});
    EXPECT_EQ(physics::velocity(*o), Vec2{});
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("plain"), std::string::npos);
}

// With one listener on the ball and two on the area, one pass gives 1 + 2 events on entering and
// the same on leaving, six in all.
TEST_F(Physics, TriggerEnterReachesEveryScriptOfBothObjectsOnce) {
    Object* ball = body("ball", {0, 2});
    ball->collider->size = {0.5f, 0.5f};
    Object* area = box("area", {0, 0}, {4, 1});
    area->collider->isTrigger = true;
    listen(ball);
    listen(area);
    listen(area);
    ticks(90);  // falls in and right through
    ASSERT_LT(ball->position().y, -2);
    EXPECT_EQ(count("ball trigger area"), 1);
    EXPECT_EQ(count("area trigger ball"), 2);
    EXPECT_EQ(count("ball untrigger area"), 1);
    EXPECT_EQ(count("area untrigger ball"), 2);
    EXPECT_EQ(heard.size(), 6u);  // and no collision
}

// Bottoms and tops decide the numbers: the ground ends at 0.5 and the ball reaches 0.5 below its
// centre, so it rests at 1.0. The exact list also shows that resting for the remaining ticks
// brings no further enters.
TEST_F(Physics, LandingAndLeavingGiveOneEnterAndOneExit) {
    Object* ball = body("ball", {0, 1.5f});
    Object* ground = box("ground", {0, 0}, {6, 1});
    // Lies between 0.9 and 1.1, across the ball's way down, so an enabled ghost would have held it
    // up.
    Object* ghost = box("ghost", {0, 1.0f}, {6, 0.2f});  // in the way, but switched off
    ghost->collider->enabled = false;
    listen(ball);
    listen(ground);
    listen(ghost);
    ticks(60);
    EXPECT_NEAR(ball->position().y, 1.0f, 0.05f);  // resting on the ground, through the ghost
    EXPECT_EQ(heard, (std::vector<std::string>{"ball enter ground", "ground enter ball"}));
    ground->localPosition.x = 20;  // moved away by code
    ticks(2);
    EXPECT_EQ(count("ball exit ground"), 1);
    EXPECT_EQ(count("ground exit ball"), 1);
    EXPECT_EQ(heard.size(), 4u);
}

// A scale of 2 doubles the half height from 0.5 to 1, which is added to the ground's top at 0.5.
TEST_F(Physics, ScaledColliderRestsOnItsScaledEdge) {
    Object* crate = body("crate", {0, 3});
    crate->localScale = {2, 2, 1};
    box("ground", {0, 0}, {10, 1});
    ticks(120);
    EXPECT_NEAR(crate->position().y, 0.5f + 1.0f, 0.05f);
}

// A kinematic body goes exactly where it is sent and still reports contacts with plain colliders.
// At 1.2 its right edge is at 1.7, past the car's left edge at 1.5.
TEST_F(Physics, KinematicMoveReachesTheTargetInOneStepAndTouches) {
    Object* bus = body("bus", {0, -3}, Body::Type::Kinematic);
    Object* car = box("car", {2, -3});  // a plain collider: no body of its own
    Object* crate = body("crate", {-2, -3});
    // Keeps the crate at the bus's height until it is pushed.
    crate->body->gravityScale = 0;
    listen(bus);
    listen(car);
    ticks(1);
    physics::movePosition(*bus, {1.2f, -3});
    ticks(1);
    EXPECT_NEAR(bus->position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(bus->position().y, -3, 1e-4f);
    EXPECT_EQ(count("bus enter car"), 1);
    EXPECT_EQ(count("car enter bus"), 1);
    ticks(5);
    EXPECT_NEAR(bus->position().x, 1.2f, 1e-4f);  // the move's velocity does not linger
    EXPECT_EQ(physics::velocity(*bus), Vec2{});
    bus->collider->enabled = false;  // switched off while touching, the contact ends...
    ticks(1);
    EXPECT_EQ(count("car exit bus"), 1);
    bus->collider->enabled = true;  // ...and switched on again it begins anew
    ticks(1);
    EXPECT_EQ(count("car enter bus"), 2);

    // Moving on into a dynamic crate pushes it.
    physics::movePosition(*bus, {-1.0f, -3});
    ticks(1);
    // At -1.0 the bus's left edge is level with the crate's right edge at -1.5. Going on to -1.2
    // pushes the crate 0.2 to the left, from -2 to about -2.2.
    physics::movePosition(*bus, {-1.2f, -3});
    ticks(3);
    EXPECT_LT(crate->position().x, -2.05f);
    // One exit from the collider being switched off, one from driving away.
    EXPECT_EQ(count("bus exit car"), 2);
}

// Several triggers start in the same stretch of fall, and the first callback removes two of the
// objects involved. The events for the others must still arrive, once each, with the ball still
// there to be named.
TEST_F(Physics, ObjectsDestroyedInsideCallbacksAreSafe) {
    Object* ball = body("ball", {0, 1.2f});
    Object* left = box("left", {-0.4f, 0}, {1, 1});
    Object* right = box("right", {0.4f, 0}, {1, 1});
    for (Object* o : {left, right}) o->collider->isTrigger = true;
    Object* holder = scene->root().createChild("holder");
    Object* doomed = holder->createChild("doomed");
    doomed->collider = std::make_unique<Collider>();
    doomed->collider->isTrigger = true;
    doomed->localPosition = {0, 0, 0};
    listen(left);
    listen(right);
    // The ball's first trigger: it destroys itself (deferred) and tears the other trigger down at once.
    listen(ball)->onEnter = [&](Object*) {
        ball->destroy();
        // Looked up afresh each time, because this reaction also runs for the ball's later
        // triggers, when the object has already gone.
        if (Object* d = holder->child("doomed")) holder->detach(d);
    };
    ticks(40);
    EXPECT_EQ(scene->find("ball"), nullptr);
    // Found by path, as the `doomed` pointer must not be used after the detach.
    EXPECT_EQ(scene->find("holder/doomed"), nullptr);
    EXPECT_EQ(count("left trigger ball"), 1);
    EXPECT_EQ(count("right trigger ball"), 1);
    EXPECT_EQ(scene->physics().bodyCount(), 2u);  // the two triggers
}

// Follows one body through being inactive, being placed by code and losing its parts.
TEST_F(Physics, InactiveRemovedAndTeleportedBodies) {
    Object* ball = body("ball", {0, 0});
    ball->setActive(false);
    ticks(30);
    EXPECT_FLOAT_EQ(ball->position().y, 0);  // an inactive body waits

    ball->setActive(true);
    ball->body->gravityScale = 0;
    physics::setVelocity(*ball, {1, 0});
    ticks(30);
    ball->localPosition = {10, 10, 0};  // placed by code: the body jumps there and goes on
    ticks(1);
    // The jump keeps the velocity: one more tick at speed 1 adds one tick's length to the new x.
    EXPECT_NEAR(ball->position().x, 10 + kTickSeconds, 1e-4f);
    EXPECT_NEAR(ball->position().y, 10, 1e-4f);

    // Losing both parts drops the body; the object stays where code puts it.
    ball->body.reset();
    ball->collider.reset();
    ticks(1);
    EXPECT_EQ(scene->physics().bodyCount(), 0u);
    ball->localPosition = {1, 1, 0};
    ticks(10);
    EXPECT_EQ(ball->position(), (Vec3{1, 1, 0}));
}

// No tick is run here, so the queries have to work from the objects as they stand, including
// changes made a line earlier. Disabled colliders and inactive objects are passed over.
TEST_F(Physics, PointAndOverlapQueriesUseEnabledColliders) {
    Object* back = box("back", {0, 0}, {4, 4});
    // A larger z lies further from the viewer, so the triangle at z 0 wins where both are hit.
    back->localPosition.z = 1;
    Object* tri = scene->root().createChild("tri");  // right triangle over the box, nearer the viewer
    tri->collider = std::make_unique<Collider>();
    tri->collider->shape = Collider::Shape::Polygon;
    tri->collider->points = {{0, 0}, {2, 0}, {0, 2}};
    Object* off = box("off", {5, 0});
    off->collider->enabled = false;
    Object* hidden = box("hidden", {-5, 0});
    hidden->setActive(false);

    struct Probe { Vec2 p; const char* hit; };
    // The slanted edge of the triangle runs along x + y = 2. The point (0.5, 0.5) sums to 1 and is
    // inside; (1.5, 1.5) sums to 3 and falls through to the box behind.
    for (Probe pr : {Probe{{0.5f, 0.5f}, "tri"}, Probe{{1.5f, 1.5f}, "back"},  // inside tri's bounds, outside tri
                     Probe{{-1, -1}, "back"}, Probe{{5, 0}, nullptr}, Probe{{-5, 0}, nullptr}, Probe{{9, 9}, nullptr}}) {
        Object* got = physics::overlapPoint(*scene, pr.p);
        EXPECT_EQ(got ? got->name : "none", pr.hit ? pr.hit : "none") << pr.p.x << "," << pr.p.y;
    }
    EXPECT_TRUE(physics::overlaps(*back, *tri));
    EXPECT_FALSE(physics::overlaps(*back, *off));
    off->collider->enabled = true;
    // Its left edge is now at 1.9, just inside the back box, whose right edge is at 2.
    off->localPosition.x = 2.4f;
    EXPECT_TRUE(physics::overlaps(*back, *off));
}

// --- script hooks -----------------------------------------------------------------------------

struct Hooks : Script {
    TD_SCRIPT(Hooks)
    std::vector<std::string>* log = nullptr;
    float yBeforeStep = 0, yAfterStep = 0;
    void update() override { log->push_back("update"); }
    void fixedUpdate() override {
        log->push_back("fixed");
        // Taken before the step, to be compared with the height that afterPhysics sees.
        yBeforeStep = object()->position().y;
    }
    void onCollisionEnter(Object*) override { log->push_back("enter"); }
    void afterPhysics() override {
        log->push_back("after");
        yAfterStep = object()->position().y;
    }
};

// Fixes the order of a tick: update, fixedUpdate, the step with its contact callbacks, then
// afterPhysics. The ball starts 0.3 above the ground, so the first tick has no contact and the
// landing comes about a quarter of a second later.
TEST_F(Physics, FixedAndAfterPhysicsHooksSitAroundTheStepAndItsCallbacks) {
    Object* ball = body("ball", {0, 1.3f});
    box("ground", {0, 0}, {4, 1});
    auto* hooks = static_cast<Hooks*>(ball->addScript(std::make_unique<Hooks>()));
    hooks->log = &heard;
    ticks(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "fixed", "after"}));
    EXPECT_LT(hooks->yAfterStep, hooks->yBeforeStep) << "afterPhysics sees the stepped pose";
    // The list is cleared before each tick, so in the end it holds the landing tick alone. The
    // bound of 60 makes a missing contact fail the test instead of hanging it.
    for (int i = 0; i < 60 && count("enter") == 0; ++i) {
        heard.clear();
        ticks(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "fixed", "enter", "after"}));
}

// --- circles ----------------------------------------------------------------------------------

struct CircleCase : testing::NamedCase {
    float radius;
    Vec3 scale;
    Vec2 offset;
    float restY;  // of the object's origin, on a ground whose top is at 0.5
};
class CircleFall : public Physics, public ::testing::WithParamInterface<CircleCase> {};
TEST_P(CircleFall, RestsOnTheBoxAtItsScaledRadius) {
    const CircleCase& c = GetParam();
    Object* ball = circle("ball", {0, 3}, c.radius);
    ball->localScale = c.scale;
    ball->collider->offset = c.offset;
    box("ground", {0, 0}, {10, 1});
    ticks(150);
    EXPECT_NEAR(ball->position().y, c.restY, 0.02f);
    EXPECT_NEAR(ball->position().x, 0, 1e-3f) << "a circle on flat ground does not roll away";
}
// The ground's top at 0.5 plus the radius gives 0.8 for the plain circle. The squashed one uses
// the larger scale, 0.2 * 3 = 0.6, and rests at 1.1. With an offset of 0.5 the circle's centre
// rests at 0.75, so the object's origin is at 0.25.
INSTANTIATE_TEST_SUITE_P(Cases, CircleFall,
                         ::testing::Values(CircleCase{{"plain"}, 0.3f, {1, 1, 1}, {}, 0.8f},
                                           CircleCase{{"squashed_takes_larger_scale"}, 0.2f, {1, 3, 1}, {}, 1.1f},
                                           CircleCase{{"offset"}, 0.25f, {1, 1, 1}, {0, 0.5f}, 0.25f}),
                         testing::CaseName{});

TEST_F(Physics, CircleQueriesUseTheDiscNotItsBounds) {
    Object* ball = scene->root().createChild("ball");
    ball->localPosition = {3, 0, 0};
    ball->localScale = {2, 2, 1};
    ball->collider = std::make_unique<Collider>();
    ball->collider->shape = Collider::Shape::Circle;
    ball->collider->radius = 0.5f;
    // The offset is scaled with the object, from 0.25 to 0.5.
    ball->collider->offset = {0.25f, 0};  // the disc: centre (3.5, 0), radius 1
    Rect r;
    ASSERT_TRUE(ball->colliderBounds(r));
    EXPECT_EQ(r, (Rect{{2.5f, -1}, {4.5f, 1}}));
    EXPECT_EQ(physics::overlapPoint(*scene, {4.4f, 0}), ball);
    // From the centre (3.5, 0) this point is 0.8 away on both axes, about 1.13 in all and more
    // than the radius of 1.
    EXPECT_EQ(physics::overlapPoint(*scene, {4.3f, 0.8f}), nullptr) << "inside the bounds, outside the disc";

    // The nearest corner of this box is (4.5, 0.7), about 1.22 from the disc's centre. The side
    // box below comes as near as (4.4, 0), only 0.9 away, and overlaps.
    Object* corner = box("corner", {5, 1.2f});  // its bounds meet the disc's bounds, not the disc
    Object* side = box("side", {4.9f, 0});
    Object* other = box("other", {1.5f, 1.5f});
    other->collider->shape = Collider::Shape::Circle;
    other->collider->radius = 1;  // 2.5 from the disc's centre: the bounds meet, the discs do not
    EXPECT_FALSE(physics::overlaps(*ball, *corner));
    EXPECT_TRUE(physics::overlaps(*side, *ball));
    EXPECT_FALSE(physics::overlaps(*ball, *other));
    // The radii now add up to 2.6, just over the distance of 2.5 between the centres.
    other->collider->radius = 1.6f;
    EXPECT_TRUE(physics::overlaps(*ball, *other));
}

// --- bodies that come and go, filters ---------------------------------------------------------

// Destroys every object it swallows.
struct Mouth : Script {
    TD_SCRIPT(Mouth)
    std::vector<std::string> eaten;
    void onTriggerEnter(Object* other) override {
        eaten.push_back(other->name);
        other->destroy();
    }
};

// Bodies are added and removed while the scene runs, and each candy is destroyed from inside the
// callback that reports it.
TEST_F(Physics, ATriggerRemovesTheCandiesItHearsOfInsideItsCallback) {
    Object* mouth = box("mouth", {0, -2}, {6, 1});
    mouth->collider->isTrigger = true;
    auto* eat = static_cast<Mouth*>(mouth->addScript(std::make_unique<Mouth>()));
    eat->contactTags = {"Candy"};  // the ball passes untouched
    Object* sweet = circle("sweet", {0, 0}, 0.2f);
    sweet->tag = "Candy";
    sweet->setActive(false);  // a template: copies made during play get bodies of their own
    Object* ball = circle("ball", {-2, 0}, 0.2f);
    listen(ball);
    ticks(2);
    for (int i = 0; i < 4; ++i) {
        Object* copy = scene->instantiate(*sweet);
        copy->name = "candy" + std::to_string(i);
        // One unit apart in x, with radii of 0.2, so the candies meet neither each other nor the
        // ball on the way down.
        copy->localPosition = {i - 1.5f, 1.0f + i, 0};
        // The copy is inactive like its template, so it is switched on only after it has been
        // placed.
        copy->setActive(true);
        ticks(10);
    }
    ticks(90);
    EXPECT_EQ(eat->eaten, (std::vector<std::string>{"candy0", "candy1", "candy2", "candy3"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scene->find("candy" + std::to_string(i)), nullptr);
    EXPECT_EQ(count("ball trigger mouth"), 1);
    EXPECT_LT(ball->position().y, -3) << "the ball fell through, uneaten";
    EXPECT_EQ(scene->physics().bodyCount(), 2u);  // mouth and ball: the inactive template never had one
}

// Two separate filters: layers decide whether two colliders meet at all, and tags decide which of
// the meetings a script hears about.
TEST_F(Physics, LayersDecideWhatMeetsAndScriptsHearOnlyTheTagsTheyAskFor) {
    box("ground", {0, 0}, {10, 1});
    Object* ball = body("ball", {-2, 2});
    Object* ghost = body("ghost", {2, 2});
    ghost->collider->layer = "Ghost";
    ghost->collider->collidesWith = {"Ghost"};
    Object* ghostFloor = box("ghostFloor", {2, -3}, {2, 1});
    ghostFloor->collider->layer = "Ghost";
    ticks(120);
    EXPECT_NEAR(ball->position().y, 1, 0.05f);
    // The ghost floor's top is at -2.5, and half a box above it is -2.
    EXPECT_NEAR(ghost->position().y, -2, 0.05f) << "through the ground, onto its own layer's floor";

    // A kinematic body meets static colliders through the same rule.
    Object* bus = body("bus", {-4, -6}, Body::Type::Kinematic);
    bus->collider->layer = "Bus";
    bus->collider->collidesWith = {"Traffic"};
    Object* car = box("car", {0, -6});
    car->collider->layer = "Traffic";
    car->tag = "Traffic";
    Object* van = box("van", {2, -6});
    van->collider->layer = "Traffic";
    van->tag = "Van";
    box("cone", {-2, -6});
    // "Untagged" is on the list so that the cone, which is given no tag here, would be heard if
    // the bus met it. Its absence is therefore due to the layer alone.
    listen(bus)->contactTags = {"Traffic", "Untagged"};
    listen(van);
    ticks(1);
    // Steps of a quarter keep the bus over each unit box for several ticks, so no meeting is
    // jumped over.
    for (float x = -4; x <= 4; x += 0.25f) {
        physics::movePosition(*bus, {x, -6});
        ticks(1);
    }
    EXPECT_EQ(count("bus enter car"), 1);
    EXPECT_EQ(count("bus enter cone"), 0) << "not on a layer the bus meets";
    EXPECT_EQ(count("bus enter van"), 0) << "met, but the bus's script does not ask for vans";
    // The van's own script has no tag filter, which proves that the contact took place.
    EXPECT_EQ(count("van enter bus"), 1);
}

// The switches are plain fields, changed between ticks, and the next step has to act on them even
// while two objects are touching.
TEST_F(Physics, TriggerAndEnabledSwitchesTakeEffectOnTheNextStep) {
    Object* crate = body("crate", {0, 1.2f});
    Object* floor = box("floor", {0, 0}, {4, 1});
    listen(crate);
    ticks(60);
    ASSERT_NEAR(crate->position().y, 1, 0.05f);
    floor->collider->isTrigger = true;  // the solid touch ends and a trigger one begins
    ticks(1);
    // The old contact must end before the new one begins.
    EXPECT_EQ(heard, (std::vector<std::string>{"crate enter floor", "crate exit floor", "crate trigger floor"}));
    ticks(60);
    EXPECT_LT(crate->position().y, -1);
    EXPECT_EQ(count("crate untrigger floor"), 1);

    floor->collider->isTrigger = false;  // solid again, and switched off: the crate stays clear of it
    floor->collider->enabled = false;
    crate->localPosition = {0, 1.2f, 0};
    // Without this the crate would start again at the speed it had gathered while falling.
    physics::setVelocity(*crate, {});
    ticks(60);
    EXPECT_LT(crate->position().y, -1);
    EXPECT_EQ(count("crate enter floor"), 1);
    // With the collider off, nothing may linger in the list of touching objects.
    EXPECT_TRUE(physics::touching(*floor).empty());
    floor->collider->enabled = true;
    crate->localPosition = {0, 1.2f, 0};
    physics::setVelocity(*crate, {});
    ticks(60);
    EXPECT_NEAR(crate->position().y, 1, 0.05f);
    EXPECT_EQ(physics::touching(*floor), (std::vector<Object*>{crate}));
}

// --- joints -----------------------------------------------------------------------------------

TEST_F(Physics, AHingeHoldsItsAnchorAndStopsAtItsLimit) {
    Object* plank = body("plank", {0, 0});
    plank->collider->size = {2, 0.2f};
    Joint& j = joint(plank, Joint::Type::Revolute);
    j.anchor = {-1, 0};  // the left end, on the world
    j.limited = true;
    j.lower = -30;
    j.upper = 10;
    ticks(120);  // falls round the hinge, clockwise
    EXPECT_NEAR(physics::jointAngle(*plank), -30, 1e-3f);
    EXPECT_NEAR(plank->eulerAngles().z, -30, 1e-3f);
    // Carries the anchor from the plank's space back into the world. It must still be where it
    // began, at (-1, 0), or the hinge has drifted.
    Vec2 hinge = plank->worldMatrix().apply(j.anchor);
    EXPECT_NEAR(hinge.x, -1, 0.01f);
    EXPECT_NEAR(hinge.y, 0, 0.01f);
}

// Motor speed is in degrees per second: 90 for one second gives 90, then -45 for another brings it
// back to 45.
TEST_F(Physics, AHingeMotorTurnsAtItsSpeedAndScriptsChangeIt) {
    Object* wheel = body("wheel", {0, 0});
    wheel->body->gravityScale = 0;
    // Far enough below that the wheel's corners, about 0.71 from its centre, do not hit it while
    // turning.
    Object* stand = box("stand", {0, -2});
    Joint& j = joint(wheel, Joint::Type::Revolute, stand);
    j.motor = true;
    j.motorSpeed = 90;
    j.maxMotorForce = 100;
    ticks(60);
    EXPECT_NEAR(physics::jointAngle(*wheel), 90, 2);
    physics::setMotor(*wheel, -45, 100);
    ticks(60);
    EXPECT_NEAR(physics::jointAngle(*wheel), 45, 2);
    EXPECT_NEAR(wheel->position().x, 0, 1e-3f);
    EXPECT_NEAR(wheel->position().y, 0, 1e-3f);
}

// Limits are lengths along the axis, whatever the length of the vector given for it. Sliding by -1
// along the diagonal changes x and y by the square root of 0.5 each, so the sled stops at about
// 0.29 on both.
TEST_F(Physics, ASlideKeepsToItsAxisAndLimits) {
    Object* sled = body("sled", {1, 1});
    Joint& j = joint(sled, Joint::Type::Prismatic);
    j.axis = {1, 1};  // gravity pulls it down the slope
    j.limited = true;
    j.lower = -1;
    j.upper = 0.5f;
    ticks(20);
    Vec2 d = sled->position().xy() - Vec2{1, 1};
    EXPECT_LT(d.y, -0.05f);
    // On a diagonal axis both coordinates must change by the same amount.
    EXPECT_NEAR(d.x, d.y, 1e-3f) << "off its axis";
    ticks(100);
    EXPECT_NEAR(sled->position().x, 1 - std::sqrt(0.5f), 0.01f);
    EXPECT_NEAR(sled->position().y, 1 - std::sqrt(0.5f), 0.01f);
}

// Neither joint is given a length, so each keeps the distance its ends start with, 2 in both
// cases. The rod has to hold it on every tick, while the spring may stretch if it comes back.
TEST_F(Physics, DistanceJointsHoldTheirLengthRigidlyOrOnASpring) {
    Object* bob = body("bob", {2, 0});  // a pendulum on a rod from the world's origin
    joint(bob, Joint::Type::Distance);
    Object* post = box("post", {6, 3});
    Object* weight = body("weight", {6, 1});  // hangs 2 below the post on a soft spring
    weight->body->gravityScale = 0;
    Joint& spring = joint(weight, Joint::Type::Distance, post);
    spring.frequency = 2;
    spring.dampingRatio = 0.5f;
    // Lets the joints form at their starting length before the weight is kicked.
    ticks(1);
    physics::setVelocity(*weight, {0, -5});
    float longest = 0;
    for (int i = 0; i < 180; ++i) {
        ticks(1);
        EXPECT_NEAR(bob->position().xy().length(), 2, 0.01f) << "tick " << i;
        longest = std::max(longest, 3 - weight->position().y);
    }
    // A free spring with these numbers would stretch by about 0.22 at this speed, so 0.15 is a
    // check with some room.
    EXPECT_GT(longest, 2.15f) << "the spring stretched";
    EXPECT_NEAR(3 - weight->position().y, 2, 0.02f) << "and pulled back";
    EXPECT_LT(bob->position().y, -0.5f);
}

// The drag is a movePosition call repeated each tick on a dynamic body. The hinge turns it into a
// swing within the limits, and once the calls stop the joint's spring brings the lever back to 0.
TEST_F(Physics, ADraggedHingeFollowsTheFingerWithinItsTravelAndSpringsHome) {
    Object* lever = body("lever", {0, 0});
    lever->body->gravityScale = 0;
    lever->collider->size = {1, 0.3f};
    // Puts the bar between the knob at the origin and the hinge at one unit to the right.
    lever->collider->offset = {0.5f, 0};
    Joint& j = joint(lever, Joint::Type::Revolute);
    j.anchor = {1, 0};  // the knob (its origin) swings round a hinge one unit right
    j.limited = true;
    j.lower = -45;
    j.upper = 0;
    j.frequency = 3;
    j.dampingRatio = 1;
    ticks(1);
    for (int i = 0; i < 20; ++i) {
        physics::movePosition(*lever, {0, -5});  // far past the end of its travel
        ticks(1);
    }
    EXPECT_NEAR(physics::jointAngle(*lever), 0, 1e-3f);
    // The knob is left of the hinge, so turning clockwise lifts it: 30 degrees puts it at about
    // (0.13, 0.5).
    Vec2 target{1 - std::cos(30 * kDeg2Rad), std::sin(30 * kDeg2Rad)};  // 30 degrees clockwise
    for (int i = 0; i < 20; ++i) {
        physics::movePosition(*lever, target);
        ticks(1);
    }
    EXPECT_NEAR(physics::jointAngle(*lever), -30, 0.5f);
    EXPECT_NEAR((lever->position().xy() - target).length(), 0, 0.01f);
    ticks(90);  // let go
    EXPECT_NEAR(physics::jointAngle(*lever), 0, 0.1f);
    EXPECT_NEAR(lever->position().x, 0, 0.01f);
    EXPECT_NEAR(lever->position().y, 0, 0.01f);
}

// A joint lasts only as long as both of its bodies and the component itself. Each of these is
// taken away in turn and the joint count is checked.
TEST_F(Physics, JointsGoWithEitherBodyAndCopiesJoinTheirOwnParts) {
    Object* rig = scene->root().createChild("rig");
    Object* post = rig->addChild(std::make_unique<Object>("post"));
    post->collider = std::make_unique<Collider>();
    Object* arm = rig->addChild(std::make_unique<Object>("arm"));
    arm->localPosition = {1, 0, 0};
    arm->collider = std::make_unique<Collider>();
    arm->body = std::make_unique<Body>();
    joint(arm, Joint::Type::Revolute, post).anchor = {-1, 0};
    Object* copy = scene->instantiate(*rig);
    // Moved before the first tick, so the copy's joint forms at its new place.
    copy->localPosition = {5, 0, 0};
    ticks(30);
    EXPECT_EQ(scene->physics().jointCount(), 2u);
    // The copied joint must point to the copy's post, not to the one in the original rig.
    EXPECT_EQ(copy->find("arm")->joint->connected.get(), copy->find("post"));
    EXPECT_NEAR(copy->find("arm")->worldMatrix().apply({-1, 0}).x, 5, 0.01f) << "hinged on its own post";

    rig->find("post")->destroy();
    ticks(30);  // the arm drops free
    EXPECT_EQ(scene->physics().jointCount(), 1u);
    // Half a second of free fall is about 1.2, so the arm no longer hangs on anything.
    EXPECT_LT(rig->find("arm")->position().y, -1);
    rig->find("arm")->collider.reset();
    rig->find("arm")->body.reset();
    // Here only the joint goes. The copy's arm keeps its body, which is why two bodies are left at
    // the end.
    copy->find("arm")->joint.reset();
    ticks(1);
    EXPECT_EQ(scene->physics().jointCount(), 0u);
    EXPECT_EQ(scene->physics().bodyCount(), 2u);  // the copy's post and arm
}

// The unusable joint is skipped, so the arm falls freely, and five ticks bring one log line and
// not five.
TEST_F(Physics, AJointToAnObjectWithoutABodyIsLoggedOnce) {
    Object* arm = body("arm", {0, 0});
    Object* air = scene->root().createChild("air");
    joint(arm, Joint::Type::Revolute, air);
    ticks(5);
    EXPECT_EQ(scene->physics().jointCount(), 0u);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("\"air\""), std::string::npos);
    EXPECT_LT(arm->position().y, 0);
}

// --- scene files ------------------------------------------------------------------------------

// Loads one scene written by the test.
class PhysicsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes" / "index.json") << R"({"scenes": {"Case": "case.json"}})";
        // The root has to be set before the index is read, since the loader finds its files
        // through these assets.
        engine.assets.setRoot(dir_.string());
        loader = std::make_unique<SceneLoader>(engine.assets);
        std::string error;
        ASSERT_TRUE(loader->loadIndex(error)) << error;
    }
    // Overwrites the scene file and clears the old errors, so a test can look at the result of
    // this load alone. Returns null if the scene is refused.
    std::unique_ptr<Scene> load(const std::string& text) {
        std::ofstream(dir_ / "scenes" / "case.json") << text;
        errors.clear();
        return loader->load("Case", errors);
    }
    Engine engine;
    std::unique_ptr<SceneLoader> loader;
    std::vector<std::string> errors;
    testing::TempDir dir_{"physics"};
};

// Covers the keys of all three joint types. Giving "limits" or "motor" is also what switches them
// on, as there is no separate flag in the file.
TEST_F(PhysicsFile, CirclesLayersAndJointsReadAsWritten) {
    auto scene = load(R"({"objects": [
        {"name": "Stand", "collider": {"size": [1, 2]}},
        {"name": "Plank", "collider": {"shape": "circle", "radius": 0.3, "layer": "Plank", "collidesWith": ["Ball"],
                                       "friction": 0.1, "bounciness": 0.8},
         "body": {},
         "joint": {"type": "revolute", "connected": "Stand", "anchor": [0.5, 0], "limits": [-20, 20],
                   "motor": {"speed": 30, "maxTorque": 5}, "spring": {"frequency": 2, "dampingRatio": 1, "angle": 5}}},
        {"name": "Slide", "body": {}, "joint": {"type": "prismatic", "axis": [0, 1], "motor": {"maxForce": 3}}},
        {"name": "Bob", "body": {}, "joint": {"type": "distance", "connectedAnchor": [1, 2], "length": 1.5,
                                             "spring": {"frequency": 4}}}
    ]})");
    ASSERT_TRUE(scene) << ::testing::PrintToString(errors);
    const Object* plank = scene->find("Plank");
    EXPECT_EQ(plank->collider->shape, Collider::Shape::Circle);
    EXPECT_FLOAT_EQ(plank->collider->radius, 0.3f);
    EXPECT_EQ(plank->collider->layer, "Plank");
    EXPECT_EQ(plank->collider->collidesWith, (std::vector<std::string>{"Ball"}));
    EXPECT_FLOAT_EQ(plank->collider->bounciness, 0.8f);
    const Joint& j = *plank->joint;
    EXPECT_EQ(j.type, Joint::Type::Revolute);
    EXPECT_EQ(j.connected.get(), scene->find("Stand"));
    EXPECT_EQ(j.anchor, Vec2(0.5f, 0));
    EXPECT_TRUE(j.limited && j.motor);
    EXPECT_EQ(j.lower, -20);
    // "maxTorque" of a revolute joint and "maxForce" of a prismatic one end up in the same field.
    EXPECT_EQ(j.maxMotorForce, 5);
    EXPECT_EQ(j.restAngle, 5);
    EXPECT_EQ(scene->find("Slide")->joint->axis, Vec2(0, 1));
    EXPECT_EQ(scene->find("Slide")->joint->maxMotorForce, 3);
    EXPECT_TRUE(scene->find("Bob")->joint->connected.empty()) << "to the world";
    EXPECT_EQ(scene->find("Bob")->joint->length, 1.5f);
    EXPECT_EQ(scene->find("Bob")->joint->frequency, 4);
}

struct BrokenJoint : testing::NamedCase {
    const char* object;  // the one object of the scene, besides a "Post" with a collider
    const char* error;
};
class PhysicsFileErrors : public PhysicsFile, public ::testing::WithParamInterface<BrokenJoint> {};
// The broken object has to be called A, because the expected message starts with the file and that
// name. Comparing the whole list also makes sure that one mistake gives one error.
TEST_P(PhysicsFileErrors, NameTheObjectAndKey) {
    auto scene = load(std::string(R"({"objects": [{"name": "Post", "collider": {}}, )") + GetParam().object + "]}");
    EXPECT_FALSE(scene);
    EXPECT_EQ(errors, (std::vector<std::string>{std::string("scenes/case.json: A: ") + GetParam().error}));
}
// Which keys are known depends on the joint's type, so "axis" is refused on a revolute joint and
// "maxTorque" on a prismatic one. "Pots" is misspelt on purpose, next to a real object called
// Post. The last two cases check collider keys by the same path.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsFileErrors,
    ::testing::Values(
        BrokenJoint{{"no_type"}, R"({"name": "A", "body": {}, "joint": {}})", "joint.type: missing field"},
        BrokenJoint{{"key_of_another_type"}, R"({"name": "A", "body": {}, "joint": {"type": "revolute", "axis": [0, 1]}})",
                    "joint.axis: unknown key"},
        BrokenJoint{{"torque_on_a_slide"}, R"({"name": "A", "body": {}, "joint": {"type": "prismatic", "motor": {"maxTorque": 1}}})",
                    "joint.motor.maxTorque: unknown key"},
        BrokenJoint{{"missing_object"}, R"({"name": "A", "body": {}, "joint": {"type": "revolute", "connected": "Pots"}})",
                    "joint.connected: object path \"Pots\" not found"},
        BrokenJoint{{"to_itself"}, R"({"name": "A", "body": {}, "joint": {"type": "revolute", "connected": "."}})",
                    "joint.connected: a joint cannot connect an object to itself"},
        BrokenJoint{{"no_body"}, R"({"name": "A", "collider": {}, "joint": {"type": "revolute", "connected": "Post"}})",
                    "joint: a joint needs a body on its own object"},
        BrokenJoint{{"reversed_limits"}, R"({"name": "A", "body": {}, "joint": {"type": "revolute", "limits": [10, -10]}})",
                    "joint.limits: the lower limit is above the upper one"},
        BrokenJoint{{"flat_circle"}, R"({"name": "A", "collider": {"shape": "circle", "radius": 0}})",
                    "collider.radius: must be above 0"},
        BrokenJoint{{"layer_list"}, R"({"name": "A", "collider": {"collidesWith": "Ball"}})",
                    "collider.collidesWith: wrong type, expected a list of names"}),
    testing::CaseName{});

struct PieceCase : testing::NamedCase {
    std::vector<Vec2> outline;
    size_t pieces;
    float area;
};
// Signed area from the cross products of neighbouring corners, positive when they run
// counter-clockwise. `j` trails `i` and starts at the last corner, so the closing edge is counted.
// For the unit square (0, 0), (1, 0), (1, 1), (0, 1) the terms are 0, 0, 1 and 1, and half of
// their sum is 1.
float pieceArea(const ConvexPiece& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}
class ConvexPieces : public ::testing::TestWithParam<PieceCase> {};
// The pieces must be small and turn the right way, and together have the area of the outline, so a
// lost piece shows up in the sum.
TEST_P(ConvexPieces, CoverTheOutline) {
    auto c = GetParam();
    auto pieces = convexPieces(c.outline);
    EXPECT_EQ(pieces.size(), c.pieces);
    float area = 0;
    for (auto& p : pieces) {
        // A piece may have at most eight corners, which is why the convex sixteen-gon below is
        // still cut up.
        EXPECT_LE(p.size(), 8u);
        EXPECT_GT(pieceArea(p), 0);  // counter-clockwise
        area += pieceArea(p);
    }
    EXPECT_NEAR(area, c.area, 1e-3f);
}
// Corners on the unit circle, counter-clockwise from (1, 0).
std::vector<Vec2> regular(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) p.push_back({std::cos(i * 2 * kPi / n), std::sin(i * 2 * kPi / n)});
    return p;
}
// A square stays whole, whether given clockwise or with its first point repeated at the end. The L
// shape and the sixteen-gon become triangles, corners minus two: 6 - 2 = 4 and 16 - 2 = 14. The
// L's area is 2 + 1 = 3, and the sixteen-gon's is 16 / 2 times the sine of its 22.5 degree step,
// about 3.06. Outlines without area give no pieces.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexPieces,
    ::testing::Values(PieceCase{{"square_cw"}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
                      PieceCase{{"closed_loop"}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
                      PieceCase{{"l_shape"}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
                      PieceCase{{"sixteen_gon"}, regular(16), 14, 8 * std::sin(2 * kPi / 16)},
                      PieceCase{{"collinear"}, {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
                      PieceCase{{"two_points"}, {{0, 0}, {1, 1}}, 0, 0}),
    testing::CaseName{});

}  // namespace
}  // namespace td
