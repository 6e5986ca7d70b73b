// The headless backend draws real pixels: a screenshot of a small scene read back from its PNG.
#include <gtest/gtest.h>

#include "platform/backend/backend.h"
#include "platform/backend/pixel_image.h"
#include "platform/backend/sdl/texture_cache.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace td {
namespace {

class HeadlessShot : public ::testing::Test {
protected:
    void SetUp() override {
        engine.assets.setRoot(Assets::findBesideExecutable());
        ASSERT_FALSE(engine.assets.root().empty());
        BackendOptions o;
        o.headless = true;
        std::string error;
        backend = createBackend(o, error);
        ASSERT_TRUE(backend) << error;
        auto s = std::make_unique<Scene>("Shot");
        scene = s.get();
        Object* cam = scene->root().createChild("Main Camera");
        cam->camera = std::make_unique<Camera>();
        cam->camera->background = {0, 0, 1, 1};
        engine.scenes.setScene(std::move(s));
        canvas = scene->root().createChild("Canvas");
        canvas->canvas = std::make_unique<Canvas>();
        std::filesystem::create_directories(shots.path());
    }
    Object* panel(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
        Object* o = canvas->createChild(name);
        o->ui = std::make_unique<UiRect>();
        o->ui->anchor = anchor;
        o->ui->size = size;
        o->localPosition = {pos.x, pos.y, 0};
        o->image = std::make_unique<Image>();
        o->image->color = color;
        return o;
    }
    PixelImage shoot() {
        PixelImage img;
        std::string error;
        EXPECT_TRUE(backend->screenshot(engine, file));
        EXPECT_TRUE(readImageFile(file, img, error)) << error;
        return img;
    }
    static bool near(Color a, Color b, float tol = 0.08f) {
        return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
    }
    Engine engine;
    std::unique_ptr<Backend> backend;
    Scene* scene = nullptr;
    Object* canvas = nullptr;
    testing::TempDir shots{"shot"};  // one per test: ctest runs tests side by side
    std::string file = (shots / "shot.png").string();
};

TEST_F(HeadlessShot, DrawsSvgSpritesWidgetsFillsAndText) {
    Object* star = scene->root().createChild("star");
    star->sprite = std::make_unique<Sprite>();
    star->sprite->image = "art/shared/star.svg";
    star->sprite->size = {4, 4};  // 288 px at 720 px high
    // A red square in the bottom-left corner: anchor (0, 0), 150 reference px = 100 screen px.
    panel("corner", {0, 0}, {75, 75}, {150, 150}, {1, 0, 0, 1});
    // A white radial fill at a quarter covers the top-right quarter of its rect only.
    Object* dial = panel("dial", {1, 1}, {-300, -300}, {300, 300}, Color::white());
    dial->image->fill = Image::Fill::Radial;
    dial->image->fillAmount = 0.25f;
    // A big black label on the left.
    Object* label = canvas->createChild("label");
    label->ui = std::make_unique<UiRect>();
    label->ui->size = {400, 300};
    label->localPosition = {-600, 0, 0};
    label->text = std::make_unique<Text>();
    label->text->text = "W";
    label->text->size = 250;
    label->text->color = Color::black();

    PixelImage img = shoot();
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_TRUE(near(img.at(5, 5), {0, 0, 1})) << "background";
    Color mid = img.at(640, 360);  // the star's pale yellow heart
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_GT(mid.g, 0.8f);
    EXPECT_LT(mid.b, 0.8f);
    EXPECT_TRUE(near(img.at(640, 360 - 140), {0, 0, 1})) << "between the star's top points";
    EXPECT_TRUE(near(img.at(10, 710), {1, 0, 0}));
    EXPECT_TRUE(near(img.at(110, 710), {0, 0, 1}));
    // The dial's centre sits 200 px in from the top-right corner, 100 px on each side.
    EXPECT_TRUE(near(img.at(1280 - 200 + 50, 200 - 50), Color::white())) << "top-right quarter filled";
    EXPECT_TRUE(near(img.at(1280 - 200 - 50, 200 - 50), {0, 0, 1})) << "top-left quarter empty";
    EXPECT_TRUE(near(img.at(1280 - 200 + 50, 200 + 50), {0, 0, 1})) << "bottom-right quarter empty";
    int dark = 0;  // the W's strokes around the label's centre (240, 360)
    for (int y = 300; y < 420; ++y)
        for (int x = 160; x < 320; ++x) dark += near(img.at(x, y), Color::black(), 0.2f);
    EXPECT_GT(dark, 1000);
}

TEST_F(HeadlessShot, MissingImagesDrawNothingAndTheOverlayCoversAll) {
    testing::LogCapture warnings;
    Object* broken = scene->root().createChild("broken");
    broken->sprite = std::make_unique<Sprite>();
    broken->sprite->image = "art/no_such_picture.svg";
    broken->sprite->size = {4, 4};
    PixelImage img = shoot();
    EXPECT_TRUE(near(img.at(640, 360), {0, 0, 1}));
    shoot();
    EXPECT_EQ(warnings.lines.size(), 1u) << "logged once, not every frame";

    engine.overlay.color = {0, 0, 0, 1};
    panel("top", {0.5f, 0.5f}, {0, 0}, {1920, 1080}, {1, 0, 0, 1});
    img = shoot();
    EXPECT_TRUE(near(img.at(640, 360), {0, 0, 0}));
    engine.overlay.color.a = 0.5f;
    img = shoot();
    EXPECT_TRUE(near(img.at(640, 360), {0.5f, 0, 0}));
}

// Backgrounds that bleed past their edges on a taller screen: each stretched edge meets its
// picture with no light hairline (a raster's half covered outer row over the clear colour, or a
// gradient that starts on the edge row alone).
TEST_F(HeadlessShot, BleedingBackgroundsMeetTheirStretchedEdgesWithNoSeam) {
    BackendOptions o;
    o.headless = true;
    o.width = 1024;
    o.height = 768;  // 12 units high: a unit of stretched edge above and below a 10-unit picture
    std::string error;
    backend = createBackend(o, error);
    ASSERT_TRUE(backend) << error;
    scene->root().find("Main Camera")->camera->background = Color::white();
    Object* bg = scene->root().createChild("Background");
    bg->sprite = std::make_unique<Sprite>();
    bg->sprite->size = {24, 10};
    bg->sprite->bleed = true;
    for (const char* art : {"art/library/background.svg", "art/menu/background.svg", "art/selection/background.svg",
                            "art/wakeup/background.svg", "art/bedroom/background.svg", "art/washroom/background.svg",
                            "art/toilet/background.svg", "art/facewash/background.svg", "art/bath/background.svg",
                            "art/dressup/background.svg", "art/schoolbag/background.svg", "art/final/background.svg",
                            "art/kitchen/room.svg", "art/classroom/background.svg", "art/canteen/hall_background.svg"}) {
        bg->sprite->image = art;
        PixelImage img = shoot();
        ASSERT_EQ(img.height, 768);
        auto light = [&](int x, int y) {
            Color c = img.at(x, y);
            return c.r + c.g + c.b;
        };
        // The first pixel near a seam (the picture's top and bottom edges) lighter than the
        // pixels above and below it.
        auto hairline = [&]() -> std::string {
            for (int seam : {64, 768 - 64})
                for (int x = 0; x < img.width; ++x)
                    for (int y = seam - 3; y <= seam + 3; ++y) {
                        float here = light(x, y), tol = 0.06f;
                        if (here > light(x, y - 1) + tol && here > light(x, y + 1) + tol)
                            return std::to_string(x) + "," + std::to_string(y);
                    }
            return "";
        };
        EXPECT_EQ(hairline(), "") << art;
    }
}

// Vector art is rasterised at a few widths only, always at least as wide as it shows.
TEST(RasterStep, RoundsUpToAFewSizes) {
    const std::pair<float, int> cases[] = {{0, 64},      {-5, 64},     {64, 64},     {65, 128},    {250, 256},
                                           {257, 320},   {512, 512},   {513, 640},   {700, 768},   {1000, 1024},
                                           {1025, 1280}, {1728, 1792}, {3000, 3072}, {5000, 4096}, {1e9f, 4096}};
    for (auto [pixels, step] : cases) EXPECT_EQ(rasterStep(pixels), step) << pixels;
}

}  // namespace
}  // namespace td
