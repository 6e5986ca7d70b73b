// The cost of one game tick on scenes of the sizes the day's busiest scenes reach (a few hundred
// objects, dozens of running routines), and of making and dropping template copies.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/script.h"

namespace td {
namespace {

// Sets up small synthetic scenes and times whole engine ticks on them, with no window and no scene
// files. Two of the benchmarks share one filler, which installs a loader that builds the scene in
// code, loads it and applies it. That has to happen before the current scene is dereferenced. The
// pile benchmark instead hands its scene over directly. Load comes from bobbing scripts, blinking
// routines or colliding bodies, and setup stays outside the timed loops.
struct Bobber : Script {
    TD_SCRIPT(Bobber)
    float t = 0;
    void update() override {
        t += engine().time.deltaTime;
        // The height steps through seven levels from 0 to 0.6: at t = 0.16, 9.6 is cut to 9, 9 % 7
        // is 2, and y becomes 0.2.
        object()->localPosition.y = 0.1f * static_cast<float>(static_cast<int>(t * 60) % 7);
    }
};

// Never finishes by itself, and keeps using the raw pointer after every wait, so the object has to
// outlive the routine. The caller passes that object's ref when starting it.
Routine blink(Object* o) {
    for (;;) {
        co_await wait(0.5f);
        o->setActive(!o->activeSelf());
    }
}

void fill(Engine& engine, int objects) {
    engine.scenes.setLoader(
        [objects](const std::string& n, std::string&) {
            auto s = std::make_unique<Scene>(n);
            for (int i = 0; i < objects; ++i) {
                Object* o = s->root().createChild("item" + std::to_string(i));
                o->sprite = std::make_unique<Sprite>();
                // Rows of twenty: item 45 lands at x 5, y 2.
                o->localPosition = {static_cast<float>(i % 20), static_cast<float>(i / 20), 0};
                if (i % 4 == 0) o->addScript(std::make_unique<Bobber>());
                o->createChild("shadow")->sprite = std::make_unique<Sprite>();
            }
            return s;
        },
        [](const std::string&) { return true; });
    engine.scenes.load("bench");
    engine.scenes.applyPending();
}

void BM_TickBusyScene(benchmark::State& state) {
    Engine engine;
    fill(engine, static_cast<int>(state.range(0)));
    Scene& s = *engine.scenes.current();
    // Every eighth item blinks: 13 routines for 100 items, 50 for 400.
    for (int i = 0; i < s.root().childCount(); i += 8) s.routines().start(blink(s.root().child(i)), s.root().child(i)->ref());
    for (auto _ : state) engine.tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TickBusyScene)->Arg(100)->Arg(400);

void BM_MakeAndDropCopies(benchmark::State& state) {
    Engine engine;
    fill(engine, 50);
    Scene& s = *engine.scenes.current();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) s.root().createChild("copy")->sprite = std::make_unique<Sprite>();
        engine.tick();
        // Relies on new children being added at the end: with 50 items and 20 copies, it destroys
        // indices 50 to 69. The count is read again on each pass, so it must hold steady while the
        // loop runs.
        for (int i = s.root().childCount() - 20; i < s.root().childCount(); ++i) s.root().child(i)->destroy();
        engine.tick();
    }
}
BENCHMARK(BM_MakeAndDropCopies);

// A physics step with a pile of candies (circles) and crates settling in a walled tray.
void BM_PhysicsPile(benchmark::State& state) {
    Engine engine;
    engine.scenes.setScene(std::make_unique<Scene>("pile"));
    Object& root = engine.scenes.current()->root();
    auto wall = [&](Vec2 at, Vec2 size) {
        Object* o = root.createChild("wall");
        o->localPosition = {at.x, at.y, 0};
        o->collider = std::make_unique<Collider>();
        o->collider->size = size;
    };
    wall({0, -5}, {12, 1});
    wall({-6, 0}, {1, 10});
    wall({6, 0}, {1, 10});
    for (int i = 0; i < state.range(0); ++i) {
        Object* o = root.createChild("piece");
        // Ten to a row: piece 23 starts at x -1.5, y -1.8.
        o->localPosition = {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.6f - 3, 0};
        o->collider = std::make_unique<Collider>();
        o->collider->size = {0.4f, 0.4f};
        if (i % 2 == 0) {
            o->collider->shape = Collider::Shape::Circle;
            o->collider->radius = 0.25f;
        }
        o->body = std::make_unique<Body>();
    }
    for (int i = 0; i < 120; ++i) engine.tick();  // mostly at rest, touching, as a pile is
    for (auto _ : state) engine.tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsPile)->Arg(100);

}  // namespace
}  // namespace td
