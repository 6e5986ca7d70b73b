// The texture cache seen through the headless backend's art log: what it rasterises, keeps,
// evicts and reads back from its disk cache. Every test draws from an assets folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/backend.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace td {
namespace {

namespace fs = std::filesystem;

// A drawing that is no plain rectangle, so it is rasterised: a disc of the given colour.
std::string disc(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)") +
           "<circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"" + colour + "\"/></svg>";
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("td_textures_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        // Kept rasters go by content: each picture has a colour of its own.
        write("a", disc("#ff0000"));
        write("b", disc("#00ff00"));
        write("c", disc("#0000ff"));
        write("d", disc("#ffff00"));
        engine.assets.setRoot(dir.string());
        newScene();
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& svg) { std::ofstream(dir / "art" / (name + ".svg")) << svg; }
    void newScene() {
        auto s = std::make_unique<Scene>("Cache");
        scene = s.get();
        scene->root().createChild("Main Camera")->camera = std::make_unique<Camera>();
        engine.scenes.setScene(std::move(s));
    }
    // A new backend, as a new run of the game would make.
    void start(size_t budget, bool disk) {
        BackendOptions o;
        o.headless = true;
        o.drawEveryFrame = true;
        o.width = 160;
        o.height = 90;  // 9 px a unit: a one-unit sprite rasterises at the smallest step, 64 px
        o.textureBudgetBytes = budget;
        if (disk) o.rasterCacheDir = (dir / "cache").string();
        std::string error;
        backend.reset();
        backend = createBackend(o, error);
        ASSERT_TRUE(backend) << error;
        backend->setArtLog(&log);
    }
    // One frame showing exactly these images; returns "kind:name" of what the cache did.
    std::vector<std::string> frame(std::initializer_list<const char*> shown) {
        while (scene->root().childCount() > 1) scene->root().child(1)->destroy(), scene->flushDestroyed();
        for (const char* n : shown) {
            Object* o = scene->root().createChild(n);
            o->sprite = std::make_unique<Sprite>();
            o->sprite->image = std::string("art/") + n + ".svg";
        }
        log.clear();
        backend->render(engine);
        std::vector<std::string> out;
        for (const ArtEvent& e : log)
            out.push_back(std::string(artEventName(e.kind)) + ":" + fs::path(e.file).stem().string());
        return out;
    }
    using Events = std::vector<std::string>;
    static constexpr size_t kRaster = 64 * 64 * 4;

    fs::path dir;
    Engine engine;
    Scene* scene = nullptr;
    std::unique_ptr<Backend> backend;
    std::vector<ArtEvent> log;
};

TEST_F(TextureCacheTest, KeepsRastersAcrossScenesAndEvictsTheLeastRecentlyDrawnOnlyOverBudget) {
    start(3 * kRaster, false);
    EXPECT_EQ(frame({"a", "b", "c"}), (Events{"rasterised:a", "rasterised:b", "rasterised:c"}));
    EXPECT_EQ(frame({"a"}), Events{});
    newScene();
    EXPECT_EQ(frame({"c", "a"}), Events{}) << "a new scene finds the rasters of the last one";
    // A fourth raster goes over the budget: b, drawn longest ago, goes; nothing this frame drew does.
    EXPECT_EQ(frame({"d"}), (Events{"rasterised:d", "evicted:b"}));
    EXPECT_EQ(frame({"b", "d"}), (Events{"rasterised:b", "evicted:c"}));
    // Everything a frame draws stays, even over budget, until a later frame no longer draws it.
    EXPECT_EQ(frame({"a", "b", "c", "d"}), (Events{"rasterised:c"}));
    EXPECT_EQ(frame({"d"}), (Events{"evicted:a"}));
}

TEST_F(TextureCacheTest, APictureZoomedFarPastTheScreenIsRasterisedAtNoMoreThanTwoScreens) {
    start(64 * kRaster, false);
    Object* o = scene->root().createChild("big");
    o->sprite = std::make_unique<Sprite>();
    o->sprite->image = "art/a.svg";
    auto widthDrawnAt = [&](float units) {
        o->sprite->size = {units, units};
        log.clear();
        backend->render(engine);
        for (const ArtEvent& e : log)
            if (e.kind == ArtEvent::Kind::Rasterised) return e.width;
        return 0;
    };
    EXPECT_EQ(widthDrawnAt(7), 64) << "63 px on screen: its own step";
    EXPECT_EQ(widthDrawnAt(13), 128) << "117 px, under the cap";
    // 270 px square on a 160x90 screen: 320 px would be 7 screens; 128 px is the last step under two.
    EXPECT_EQ(widthDrawnAt(30), 0) << "the 128 px raster serves";
    EXPECT_EQ(backend->textureBytes(), 64u * 64 * 4 + 128u * 128 * 4);
}

TEST_F(TextureCacheTest, ASecondRunDecodesFromDiskAndADamagedFileIsRasterisedAgain) {
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a", "b"}), (Events{"rasterised:a", "rasterised:b"}));
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a", "b"}), (Events{"decoded:a", "decoded:b"}));

    // Damage every kept raster: one cut short, one another picture's pixels of the wrong size.
    std::vector<fs::path> kept;
    for (auto& f : fs::directory_iterator(dir / "cache" / "rasters")) kept.push_back(f.path());
    ASSERT_EQ(kept.size(), 2u);
    for (const fs::path& p : kept) EXPECT_EQ(p.extension(), ".png") << "no temporary file is left behind";
    fs::resize_file(kept[0], fs::file_size(kept[0]) / 2);
    std::string shot = (dir / "shot.png").string();  // a good PNG, but 160x90
    ASSERT_TRUE(backend->screenshot(engine, shot));
    fs::copy_file(shot, kept[1], fs::copy_options::overwrite_existing);
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a", "b"}), (Events{"rasterised:a", "rasterised:b"}));
    // ...and replaced, so the run after that decodes again.
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a", "b"}), (Events{"decoded:a", "decoded:b"}));
}

TEST_F(TextureCacheTest, AChangedDrawingIsRasterisedAgain) {
    start(64 * kRaster, true);
    frame({"a"});
    write("a", disc("#ff00ff"));
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a"}), (Events{"rasterised:a"}));
    start(64 * kRaster, true);
    EXPECT_EQ(frame({"a"}), (Events{"decoded:a"}));
}

TEST_F(TextureCacheTest, ArtAskedForAheadIsMadeBeforeItIsDrawn) {
    start(64 * kRaster, false);
    backend->prepareArt(engine, {{"art/a.svg", {9, 9}}, {"art/b.svg", {9, 9}}, {"art/c.svg", {9, 9}}});
    EXPECT_EQ(frame({}), (Events{"rasterised:a", "rasterised:b"})) << "a few each frame";
    EXPECT_EQ(frame({}), (Events{"rasterised:c"}));
    EXPECT_EQ(frame({"a", "b", "c"}), Events{});
    // Beyond the budget it is left to be made when it shows.
    start(kRaster, false);
    backend->prepareArt(engine, {{"art/a.svg", {9, 9}}, {"art/b.svg", {9, 9}}});
    EXPECT_EQ(frame({}), (Events{"rasterised:a"}));
    EXPECT_EQ(frame({}), Events{});
}

}  // namespace
}  // namespace td
