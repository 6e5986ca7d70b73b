// Real scenes through the headless app: the cost of a tick, of building the frame's draw list,
// and of loading a scene file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/app.h"
#include "platform/render/draw_list.h"
#include "platform/scene/files/scene_loader.h"

namespace td {
namespace {

// Starts the whole app without a window on a named scene, then times one part of its work. Each
// benchmark gets a fresh app with a fixed seed, and a failed start comes back as null, which the
// benchmarks turn into a skip with an error. Startup lies outside the timed loops.
std::unique_ptr<App> startApp(const std::string& scene) {
    AppOptions o;
    o.headless = true;
    o.scene = scene;
    o.dataDir = (std::filesystem::temp_directory_path() / "tinyday-bench").string();
    o.seed = 1;
    auto app = std::make_unique<App>(o);
    std::string error;
    if (!app->init(error)) return nullptr;
    return app;
}

void BM_TickScene(benchmark::State& state, const char* scene) {
    auto app = startApp(scene);
    if (!app) return state.SkipWithError("the scene did not load");
    for (auto _ : state) app->tick();
}
BENCHMARK_CAPTURE(BM_TickScene, loading, "LoadingScene");
BENCHMARK_CAPTURE(BM_TickScene, line_match, "7.2.MiniGame_6");

void BM_DrawListScene(benchmark::State& state, const char* scene) {
    auto app = startApp(scene);
    if (!app) return state.SkipWithError("the scene did not load");
    // Half a second is 30 ticks, run untimed so the list is built from a scene already under way.
    app->advance(0.5f);
    DrawList list;
    for (auto _ : state) {
        buildDrawList(app->engine(), list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read after the loop, so it gives the size of the last list built.
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK_CAPTURE(BM_DrawListScene, loading, "LoadingScene");
BENCHMARK_CAPTURE(BM_DrawListScene, line_match, "7.2.MiniGame_6");

void BM_LoadSceneFile(benchmark::State& state, const char* scene) {
    auto app = startApp("LoadingScene");
    if (!app) return state.SkipWithError("the app did not start");
    for (auto _ : state) {
        std::vector<std::string> errors;
        // The scene goes straight from the loader and never becomes the current one. It is
        // destroyed at the end of each pass, so the time covers teardown as well as loading.
        auto s = app->loader().load(scene, errors);
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK_CAPTURE(BM_LoadSceneFile, line_match, "7.2.MiniGame_6");

}  // namespace
}  // namespace td
