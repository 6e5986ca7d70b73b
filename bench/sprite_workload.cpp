// The common engine benchmark shape: 500 sprites, each moved by an endless position tween, drawn
// at 1280x720 in a window with the game's own engine, tweens and renderer. Prints the frame
// times (tick and draw, the GPU finished each frame) as one JSON line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

int main(int argc, char** argv) {
    using namespace td;
    int sprites = argc > 1 ? std::atoi(argv[1]) : 500;
    int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    Engine engine;
    engine.assets.setRoot(Assets::findBesideExecutable());
    BackendOptions o;
    o.finishEachFrame = true;
    std::string error;
    auto backend = createBackend(o, error);
    if (!backend) {
        std::fprintf(stderr, "sprite_workload: %s\n", error.c_str());
        return 1;
    }
    auto scene = std::make_unique<Scene>("Sprites");
    Object* cam = scene->root().createChild("Main Camera");
    cam->camera = std::make_unique<Camera>();
    Scene* s = scene.get();
    engine.scenes.setScene(std::move(scene));
    const char* images[] = {"emoji/apple.svg", "emoji/bee.svg", "emoji/carrot.svg", "emoji/basket.svg"};
    engine.random.seed(7);
    for (int i = 0; i < sprites; ++i) {
        Object* obj = s->root().createChild("sprite" + std::to_string(i));
        obj->sprite = std::make_unique<Sprite>();
        obj->sprite->image = images[i % 4];
        obj->sprite->size = {0.8f, 0.8f};
        obj->sprite->order = i;
        obj->localPosition = {engine.random.range(-8.5f, 8.5f), engine.random.range(-4.5f, 4.5f), 0};
        Vec3 to{engine.random.range(-8.5f, 8.5f), engine.random.range(-4.5f, 4.5f), 0};
        tween::move(*obj, to, engine.random.range(1.0f, 3.0f)).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    }
    std::vector<double> ms;
    for (int f = 0; f < frames + 60; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        if (!backend->pollEvents(engine)) break;
        engine.tick();
        backend->render(engine);
        double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (f >= 60) ms.push_back(t);  // the first second rasterises the four images
    }
    if (ms.empty()) return 1;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double p) { return ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))]; };
    std::printf("{\"sprites\":%d,\"frames\":%zu,\"p50_ms\":%.3f,\"p99_ms\":%.3f,\"max_ms\":%.3f}\n", sprites, ms.size(),
                at(0.5), at(0.99), ms.back());
    return 0;
}
