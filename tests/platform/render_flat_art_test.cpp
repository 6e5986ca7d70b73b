// Plain rectangles of colour draw as untextured quads, in the colour the rasterised drawing had.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/backend/backend.h"
#include "platform/backend/pixel_image.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/flat_art.h"
#include "platform/scene/scene.h"

namespace td {
namespace {

// Checks the shortcut that paints one-colour drawings as plain quads without a texture, in three
// stages. First flatColorOfSvgText decides from SVG text alone whether a drawing is flat and which
// colour it has. Then buildDrawList runs on a scene with shipped art and an overlay, and the
// commands, vertex colours and clear colour are compared. Last, a headless backend takes a
// screenshot and its pixels are read back.
struct SvgCase {
    const char* what;
    const char* svg;
    bool flat;
    Color color;
};

// The colour is the rect's fill with fill-opacity as alpha, and without a viewBox the width and
// height set the area to cover. A rect inside a group or sized 100% would cover everything too,
// yet neither counts as flat. Rows that are not flat leave the colour empty because it is not
// compared.
TEST(FlatArt, OnlyOneRectOverTheWholeViewBoxIsFlat) {
    const SvgCase cases[] = {
        {"the fader's black", R"x(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"><rect width="8" height="8" fill="#000000"/></svg>)x", true, {0, 0, 0, 1}},
        {"a comment and a declaration", "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 8 8\">\n <!-- white -->\n <rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#FFFFFF\" fill-opacity=\"0.5\"></rect>\n</svg>", true, {1, 1, 1, 0.5f}},
        {"no fill is black", R"x(<svg width="4" height="2"><rect width="4" height="2"/></svg>)x", true, {0, 0, 0, 1}},
        {"a smaller rect", R"x(<svg viewBox="0 0 8 8"><rect width="4" height="8" fill="#fff"/></svg>)x", false, {}},
        {"rounded corners", R"x(<svg viewBox="0 0 8 8"><rect width="8" height="8" rx="2" fill="#fff"/></svg>)x", false, {}},
        {"a stroke", R"x(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff" stroke="#000"/></svg>)x", false, {}},
        {"a second shape", R"x(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff"/><circle r="2"/></svg>)x", false, {}},
        {"a gradient fill", R"x(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="url(#g)"/></svg>)x", false, {}},
        {"a transform", R"x(<svg viewBox="0 0 8 8"><rect width="8" height="8" transform="rotate(45)"/></svg>)x", false, {}},
        {"a group around it", R"x(<svg viewBox="0 0 8 8"><g><rect width="8" height="8"/></g></svg>)x", false, {}},
        {"broken markup", R"x(<svg viewBox="0 0 8 8"><rect width="8)x", false, {}},
        {"a percentage size", R"x(<svg viewBox="0 0 8 8"><rect width="100%" height="100%"/></svg>)x", false, {}},
    };
    for (const SvgCase& c : cases) {
        std::optional<Color> got = flatColorOfSvgText(c.svg);
        EXPECT_EQ(got.has_value(), c.flat) << c.what;
        // Without got this would read an empty optional; a wrong flat or not flat answer is
        // already reported above.
        if (got && c.flat) {
            EXPECT_EQ(*got, c.color) << c.what;
        }
    }
}

class FlatDraw : public ::testing::Test {
protected:
    void SetUp() override {
        engine.assets.setRoot(Assets::findBesideExecutable());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its art.
        ASSERT_FALSE(engine.assets.root().empty());
        auto s = std::make_unique<Scene>("Flat");
        scene = s.get();
        Object* cam = scene->root().createChild("Main Camera");
        cam->camera = std::make_unique<Camera>();
        cam->camera->background = {0, 0, 1, 1};
        engine.scenes.setScene(std::move(s));
    }
    // At 30 by 12 units the sprite is larger than the 10 unit high view, so it covers the whole
    // screen. Every call adds another object, and earlier ones stay in the scene for later builds.
    Object* shade(const std::string& image, Color tint) {
        Object* o = scene->root().createChild("shade");
        o->sprite = std::make_unique<Sprite>();
        o->sprite->image = image;
        o->sprite->size = {30, 12};
        o->sprite->color = tint;
        return o;
    }
    Engine engine;
    Scene* scene = nullptr;
    DrawList list;
};

// The vertex colour is the drawing's colour times the tint: white gives back the tint itself, and
// black under {1, 1, 1, 0.5} becomes {0, 0, 0, 0.5}.
TEST_F(FlatDraw, TintedWhiteSquareIsAnUntexturedQuadOfTheSameColour) {
    shade("art/shared/white.svg", {0.1f, 0.2f, 0.3f, 0.4f});
    buildDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 1u);
    // An empty texture name marks a quad painted from its vertex colours alone.
    EXPECT_EQ(list.commands[0].texture, "");
    EXPECT_EQ(list.vertices[0].color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));

    // The black fader square, half covering: black at half opacity, drawn last.
    engine.overlay = {"art/fader/black.svg", {1, 1, 1, 0.5f}};
    buildDrawList(engine, list);
    // The shade from the first build is still in the scene, so the overlay is the second command.
    // The list is rebuilt, not appended to.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].texture, "");
    EXPECT_EQ(list.vertices[size_t(list.commands[1].firstVertex)].color, (Color{0, 0, 0, 0.5f}));
}

TEST_F(FlatDraw, NothingTransparentIsDrawnAndAnOpaqueCoverHidesTheRest) {
    shade("art/shared/white.svg", {1, 1, 1, 0});             // an invisible hit area
    shade("art/shared/star.svg", {1, 1, 1, 0});              // real art faded out
    engine.overlay = {"art/fader/black.svg", {1, 1, 1, 0}};  // the fader, uncovered
    buildDrawList(engine, list);
    EXPECT_TRUE(list.commands.empty());

    // This star would give a command by itself, so an empty list shows that the opaque cover
    // dropped it. The clear colour then comes from the cover and not from the camera's blue.
    shade("art/shared/star.svg", Color::white());
    engine.overlay.color.a = 1;
    buildDrawList(engine, list);
    EXPECT_TRUE(list.commands.empty()) << "the cover is all that shows: its colour clears the screen";
    EXPECT_EQ(list.clear, Color::black());
}

// Pixels through the real renderer: the quad shows the tint over the background exactly as the
// rasterised square did.
TEST_F(FlatDraw, PaintsTheTintBlendedOverTheBackground) {
    BackendOptions o;
    o.headless = true;
    o.width = 160;
    o.height = 90;
    std::string error;
    auto backend = createBackend(o, error);
    ASSERT_TRUE(backend) << error;
    // Half red over the blue background should give (0.5, 0, 0.5).
    shade("art/shared/white.svg", {1, 0, 0, 0.5f});
    // The process id keeps tests running side by side from writing the same file.
    std::string file = ::testing::TempDir() + "td_flat_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(backend->screenshot(engine, file));
    PixelImage img;
    ASSERT_TRUE(readImageFile(file, img, error)) << error;
    std::remove(file.c_str());
    Color c = img.at(80, 45);
    // An eight-bit channel has no exact half, only 127 or 128 of 255, so the comparison needs some
    // slack; 0.02 is about five steps.
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.0f, 0.02f);
    EXPECT_NEAR(c.b, 0.5f, 0.02f);
    // Opposite corners: a quad falling short of just one of them would leave bare background there
    // and make the two differ.
    EXPECT_EQ(img.at(2, 2), img.at(157, 87)) << "the whole screen, edge to edge";
}

}  // namespace
}  // namespace td
