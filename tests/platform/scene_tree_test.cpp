// Object lifetime in a running scene: deferred destruction, handles, re-parenting and lookups.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"

namespace td {
namespace {

// Destroys a list of objects from its update, and records which updates ran.
struct Destroyer : Script {
    TD_SCRIPT(Destroyer)
    std::vector<ObjRef> victims;
    std::vector<std::string>* log = nullptr;
    void update() override {
        log->push_back(object()->name);
        for (auto& v : victims)
            if (v) v->destroy();
    }
    void onDestroy() override { log->push_back("gone:" + object()->name); }
};

class SceneTree : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes.setLoader(
            [this](const std::string& n, std::string&) {
                auto s = std::make_unique<Scene>(n);
                a = s->root().createChild("a");
                b = s->root().createChild("b");
                b->createChild("leaf");
                for (Object* o : {a, b}) {
                    auto d = std::make_unique<Destroyer>();
                    d->log = &log;
                    o->addScript(std::move(d));
                }
                return s;
            },
            [](const std::string&) { return true; });
        engine.scenes.load("tree");
        ASSERT_TRUE(engine.scenes.applyPending());
    }
    Engine engine;
    Object* a = nullptr;
    Object* b = nullptr;
    std::vector<std::string> log;
};

TEST_F(SceneTree, DestructionWaitsForTheEndOfTheTickAndHandlesGoNull) {
    ObjRef bRef = b->ref(), leaf = b->find("leaf")->ref();
    a->script<Destroyer>()->victims = {bRef};
    engine.tick();
    // b was queued by a's update yet still ran its own update this tick
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "gone:b"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(leaf) << "children go with their parent";
    log.clear();
    engine.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(SceneTree, DestroyingTwiceOrSelfInUpdateIsSafe) {
    a->script<Destroyer>()->victims = {a->ref(), a->ref(), b->ref()};
    b->script<Destroyer>()->victims = {b->ref(), a->ref()};
    engine.tick();
    EXPECT_EQ(engine.scenes.current()->root().childCount(), 0);
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPoseWhenAsked) {
    b->localPosition = {2, 1, 0};
    b->localScale = {2, 2, 1};
    a->localPosition = {-1, 3, 0};
    a->localEuler = {0, 0, 90};
    a->setParent(b, true);
    Vec3 p = a->position();
    EXPECT_NEAR(p.x, -1, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    EXPECT_NEAR(a->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(a->lossyScale().x, 1, 1e-4);
    EXPECT_EQ(a->path(), "b/a");
    a->setParent(nullptr, false);
    EXPECT_NEAR(a->position().x, a->localPosition.x, 1e-4);
}

TEST_F(SceneTree, LookupsByPathNameIndexAndTag) {
    Scene& s = *engine.scenes.current();
    b->find("leaf")->tag = "Leaf";
    EXPECT_EQ(s.find("b/leaf"), b->child(0));
    EXPECT_EQ(s.find("b/nothing"), nullptr);
    EXPECT_EQ(b->child(7), nullptr);
    EXPECT_EQ(b->child("leaf")->name, "leaf");
    EXPECT_EQ(s.findWithTag("Leaf"), b->child(0));
    EXPECT_EQ(s.findAllWithTag("Untagged").size(), 2u);
}

// Records its start; switches another object on from its update.
struct Shower : Script {
    TD_SCRIPT(Shower)
    ObjRef target;
    std::vector<std::string>* log = nullptr;
    void start() override { log->push_back("start:" + object()->name); }
    void update() override {
        if (target) target->setActive(true);
    }
};

TEST_F(SceneTree, AnObjectSwitchedOnDuringATickStartsBeforeTheTickEnds) {
    // What a tick shows is drawn after it: a script that dresses its object in start() must have
    // run by then, or the object shows one frame as it was built.
    Object* hidden = a->createChild("hidden");
    hidden->setActive(false);
    auto late = std::make_unique<Shower>();
    late->log = &log;
    hidden->addScript(std::move(late));
    auto shower = std::make_unique<Shower>();
    shower->log = &log;
    shower->target = hidden->ref();
    b->addScript(std::move(shower));
    engine.tick();
    EXPECT_NE(std::find(log.begin(), log.end(), "start:hidden"), log.end()) << "started in the tick that showed it";
}

}  // namespace
}  // namespace td
