#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/script.h"

namespace td {
namespace {

// Writes what it hears as "<own object> <event> <other object>".
struct Recorder : Script {
    TD_SCRIPT(Recorder)
    std::vector<std::string>* log = nullptr;
    std::function<void(Object*)> onEnter;  // extra reaction to any enter
    void hear(const char* what, Object* other) { log->push_back(object()->name + " " + what + " " + other->name); }
    void onCollisionEnter(Object* o) override {
        hear("enter", o);
        if (onEnter) onEnter(o);
    }
    void onCollisionExit(Object* o) override { hear("exit", o); }
    void onTriggerEnter(Object* o) override {
        hear("trigger", o);
        if (onEnter) onEnter(o);
    }
};

class Physics : public ::testing::Test {
protected:
    Engine engine;
    Scene* scene = nullptr;
    std::vector<std::string> heard;
    log::Sink previousSink;
    std::vector<std::string> logLines;

    void SetUp() override {
        engine.scenes.setScene(std::make_unique<Scene>("physics"));
        scene = engine.scenes.current();
        previousSink = log::setSink([this](log::Level, std::string_view m) { logLines.emplace_back(m); });
    }
    void TearDown() override { log::setSink(previousSink); }

    Object* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
        Object* o = scene->root().createChild(name);
        o->localPosition = {at.x, at.y, 0};
        o->collider = std::make_unique<Collider>();
        o->collider->size = size;
        return o;
    }
    Object* body(const std::string& name, Vec2 at, Body::Type type = Body::Type::Dynamic) {
        Object* o = box(name, at);
        o->body = std::make_unique<Body>();
        o->body->type = type;
        return o;
    }
    Recorder* listen(Object* o) {
        auto* r = static_cast<Recorder*>(o->addScript(std::make_unique<Recorder>()));
        r->log = &heard;
        return r;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) engine.tick();
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }
};

struct FallCase {
    float gravityScale, timeScale, expectedDrop;  // after one second of ticks
};
class PhysicsFall : public Physics, public ::testing::WithParamInterface<FallCase> {};
TEST_P(PhysicsFall, DropFollowsGravityScaleAndGameSpeed) {
    auto c = GetParam();
    Object* o = body("ball", {0, 3});
    o->body->gravityScale = c.gravityScale;
    engine.time.timeScale = c.timeScale;
    ticks(60);
    EXPECT_NEAR(3 - o->position().y, c.expectedDrop, 0.05f * c.expectedDrop + 1e-4f);
    EXPECT_FLOAT_EQ(o->position().x, 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsFall,
                         ::testing::Values(FallCase{1, 1, 4.905f}, FallCase{0.5f, 1, 2.45f}, FallCase{0, 1, 0},
                                           FallCase{1, 0, 0}));  // speed 0 is a pause

TEST_F(Physics, GravityScaleChangedMidFallTakesEffect) {
    Object* o = body("ball", {0, 0});
    ticks(30);
    float v = physics::velocity(*o).y;
    ASSERT_LT(v, -4);
    o->body->gravityScale = 0;
    ticks(30);
    EXPECT_NEAR(physics::velocity(*o).y, v, 1e-3f);  // it coasts on
}

TEST_F(Physics, UpwardImpulseDependsOnMass) {
    Object* light = body("light", {0, 0});
    Object* heavy = body("heavy", {5, 0});
    heavy->body->mass = 4;
    for (Object* o : {light, heavy}) {
        o->body->gravityScale = 0;
        physics::addImpulse(*o, {0, 12});
    }
    EXPECT_NEAR(physics::velocity(*light).y, 12, 1e-3f);
    EXPECT_NEAR(physics::velocity(*heavy).y, 3, 1e-3f);
    ticks(1);
    EXPECT_NEAR(light->position().y, 12 * kTickSeconds, 1e-3f);
}

TEST_F(Physics, ImpulseWithoutABodyIsLoggedAndHarmless) {
    Object* o = scene->root().createChild("plain");
    physics::addImpulse(*o, {0, 12});
    physics::setVelocity(*o, {1, 0});
    EXPECT_EQ(physics::velocity(*o), Vec2{});
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("plain"), std::string::npos);
}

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
    EXPECT_EQ(heard.size(), 3u);  // a trigger has no exit callback and no collision
}

TEST_F(Physics, LandingAndLeavingGiveOneEnterAndOneExit) {
    Object* ball = body("ball", {0, 1.5f});
    Object* ground = box("ground", {0, 0}, {6, 1});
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

TEST_F(Physics, ScaledColliderRestsOnItsScaledEdge) {
    Object* crate = body("crate", {0, 3});
    crate->localScale = {2, 2, 1};
    box("ground", {0, 0}, {10, 1});
    ticks(120);
    EXPECT_NEAR(crate->position().y, 0.5f + 1.0f, 0.05f);
}

TEST_F(Physics, KinematicMoveReachesTheTargetInOneStepAndTouches) {
    Object* bus = body("bus", {0, -3}, Body::Type::Kinematic);
    Object* car = box("car", {2, -3});  // a plain collider: no body of its own
    Object* crate = body("crate", {-2, -3});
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
    physics::movePosition(*bus, {-1.2f, -3});
    ticks(3);
    EXPECT_LT(crate->position().x, -2.05f);
    EXPECT_EQ(count("bus exit car"), 2);
}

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
        if (Object* d = holder->child("doomed")) holder->detach(d);
    };
    ticks(40);
    EXPECT_EQ(scene->find("ball"), nullptr);
    EXPECT_EQ(scene->find("holder/doomed"), nullptr);
    EXPECT_EQ(count("left trigger ball"), 1);
    EXPECT_EQ(count("right trigger ball"), 1);
    EXPECT_EQ(scene->physics().bodyCount(), 2u);  // the two triggers
}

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

TEST_F(Physics, PointAndOverlapQueriesUseEnabledColliders) {
    Object* back = box("back", {0, 0}, {4, 4});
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
    for (Probe pr : {Probe{{0.5f, 0.5f}, "tri"}, Probe{{1.5f, 1.5f}, "back"},  // inside tri's bounds, outside tri
                     Probe{{-1, -1}, "back"}, Probe{{5, 0}, nullptr}, Probe{{-5, 0}, nullptr}, Probe{{9, 9}, nullptr}}) {
        Object* got = physics::overlapPoint(*scene, pr.p);
        EXPECT_EQ(got ? got->name : "none", pr.hit ? pr.hit : "none") << pr.p.x << "," << pr.p.y;
    }
    EXPECT_TRUE(physics::overlaps(*back, *tri));
    EXPECT_FALSE(physics::overlaps(*back, *off));
    off->collider->enabled = true;
    off->localPosition.x = 2.4f;
    EXPECT_TRUE(physics::overlaps(*back, *off));
}

struct PieceCase {
    const char* name;
    std::vector<Vec2> outline;
    size_t pieces;
    float area;
};
float pieceArea(const ConvexPiece& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}
class ConvexPieces : public ::testing::TestWithParam<PieceCase> {};
TEST_P(ConvexPieces, CoverTheOutline) {
    auto c = GetParam();
    auto pieces = convexPieces(c.outline);
    EXPECT_EQ(pieces.size(), c.pieces);
    float area = 0;
    for (auto& p : pieces) {
        EXPECT_LE(p.size(), 8u);
        EXPECT_GT(pieceArea(p), 0);  // counter-clockwise
        area += pieceArea(p);
    }
    EXPECT_NEAR(area, c.area, 1e-3f);
}
std::vector<Vec2> regular(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) p.push_back({std::cos(i * 2 * kPi / n), std::sin(i * 2 * kPi / n)});
    return p;
}
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexPieces,
    ::testing::Values(PieceCase{"square_cw", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
                      PieceCase{"closed_loop", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
                      PieceCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
                      PieceCase{"sixteen_gon", regular(16), 14, 8 * std::sin(2 * kPi / 16)},
                      PieceCase{"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
                      PieceCase{"two_points", {{0, 0}, {1, 1}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace td
