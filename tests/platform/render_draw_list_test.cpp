// What the draw list paints and in which order, and the shapes it builds.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/shapes.h"
#include "platform/scene/scene.h"
#include "support/cases.h"

namespace td {
namespace {

// Builds small scenes inside an Engine, runs buildDrawList on them and checks the commands by
// source name, order, vertices and clear colour. The fixture makes a scene with a camera, its
// helpers add sprites and canvases, and drawn() fills the shared list, so it has to run before a
// test looks at list. The shape tests further down need no scene: they call addFilledRect and
// addStroke on a list of their own and measure the triangles that come out.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_unique<Scene>("Test");
        // Taken before the move below empties s. The engine owns the scene from then on, so this
        // pointer lasts only as long as the engine keeps it.
        scene = s.get();
        Object* cam = scene->root().createChild("Main Camera");
        cam->camera = std::make_unique<Camera>();
        cam->camera->background = {0.1f, 0.2f, 0.3f, 1};
        engine.scenes.setScene(std::move(s));
        engine.screenSize = {1280, 720};
    }
    // The name is used twice: drawn() reports it, and it makes the image path.
    Object* sprite(Object* parent, const std::string& name, SortingLayer layer, int order) {
        Object* o = parent->createChild(name);
        o->sprite = std::make_unique<Sprite>();
        o->sprite->image = "art/" + name + ".svg";
        o->sprite->layer = layer;
        o->sprite->order = order;
        return o;
    }
    // Returns the canvas object, not its image: the image is child(0) and appears in drawn() under
    // the name with "Image" added.
    Object* canvas(const std::string& name, Canvas::Mode mode, SortingLayer layer, int order) {
        Object* o = scene->root().createChild(name);
        o->canvas = std::make_unique<Canvas>();
        o->canvas->mode = mode;
        o->canvas->layer = layer;
        o->canvas->order = order;
        Object* img = o->createChild(name + "Image");
        img->ui = std::make_unique<UiRect>();
        img->image = std::make_unique<Image>();
        img->image->sprite = "art/panel.svg";
        return o;
    }
    std::vector<std::string> drawn() {
        buildDrawList(engine, list);
        std::vector<std::string> names;
        // The screen overlay belongs to no object, so its command has a null source and gets a
        // fixed name here.
        for (auto& c : list.commands) names.push_back(c.source ? c.source->name : "<overlay>");
        return names;
    }
    Engine engine;
    Scene* scene = nullptr;
    DrawList list;
};

using Names = std::vector<std::string>;

// Layer outranks order: charLow has order -5 and uiTop 0, yet both come after bgFirst with order
// 3, because Default paints before Character and UI. Within Default, -10 goes before 3.
TEST_F(DrawListTest, SortsByLayerThenOrderThenTreeOrder) {
    Object* root = &scene->root();
    sprite(root, "charLow", SortingLayer::Character, -5);
    sprite(root, "uiTop", SortingLayer::UI, 0);
    sprite(root, "bgFirst", SortingLayer::Default, 3);
    Object* group = root->createChild("group");
    sprite(group, "bgSecond", SortingLayer::Default, 3);  // same key: tree order decides
    sprite(root, "bgBack", SortingLayer::Default, -10);
    sprite(&engine.scenes.kept().root(), "keptChar", SortingLayer::Character, -5);  // after the scene's tie
    EXPECT_EQ(drawn(), (Names{"bgBack", "bgFirst", "bgSecond", "charLow", "keptChar", "uiTop"}));
    EXPECT_EQ(list.clear, (Color{0.1f, 0.2f, 0.3f, 1}));
}

// Each object is hidden for a reason of its own, so a stray name in the result tells which check
// let it through.
TEST_F(DrawListTest, SkipsWhatDoesNotShow) {
    Object* root = &scene->root();
    Object* hidden = root->createChild("hidden");
    hidden->setActive(false);
    sprite(hidden, "underInactive", SortingLayer::Default, 0);
    sprite(root, "off", SortingLayer::Default, 0)->sprite->enabled = false;
    sprite(root, "noImage", SortingLayer::Default, 0)->sprite->image.clear();
    sprite(root, "inactive", SortingLayer::Default, 0)->setActive(false);
    Object* c = canvas("DisabledCanvas", Canvas::Mode::Overlay, SortingLayer::UI, 0);
    c->canvas->enabled = false;
    Object* c2 = canvas("Canvas", Canvas::Mode::Overlay, SortingLayer::UI, 0);
    // The reverse of the canvas above: this canvas stays on and only its image is switched off.
    c2->child(0)->image->enabled = false;
    // a line with both points together is a line put away, not a dot
    root->createChild("putAwayLine")->line = std::make_unique<Line>();
    sprite(root, "shown", SortingLayer::Default, 0);
    EXPECT_EQ(drawn(), (Names{"shown"}));
}

// Within Default the orders 0, 5 and 10 give back, CamImage, front, so a camera canvas can lie
// between two sprites. Then comes the Character layer, then the overlay canvas despite its order
// of -100, and the screen overlay last of all.
TEST_F(DrawListTest, CameraCanvasSortsAmongSpritesAndOverlaysComeLast) {
    Object* root = &scene->root();
    canvas("Over", Canvas::Mode::Overlay, SortingLayer::Default, -100);  // still over the whole world
    sprite(root, "front", SortingLayer::Default, 10);
    canvas("Cam", Canvas::Mode::Camera, SortingLayer::Default, 5);
    sprite(root, "back", SortingLayer::Default, 0);
    sprite(root, "char", SortingLayer::Character, 0);
    engine.overlay.color = {0, 0, 0, 0.5f};
    EXPECT_EQ(drawn(), (Names{"back", "CamImage", "front", "char", "OverImage", "<overlay>"}));
    const DrawCommand& fade = list.commands.back();
    EXPECT_EQ(list.vertices[size_t(fade.firstVertex)].color.a, 0.5f);
}

// With its pivot at the bottom-left the sprite spans x 1 to 3 and y 0 to 1 in world units. The
// camera at (1, 1) lands on pixel (640, 360), and screen y grows downwards, so the quad runs from
// (640, 432) to (784, 360). Flipping swaps the uv and leaves the corners where they are.
TEST_F(DrawListTest, SpriteQuadFollowsCameraPivotAndFlip) {
    Object* o = sprite(&scene->root(), "s", SortingLayer::Default, 0);
    o->localPosition = {1, 0, 0};
    o->sprite->size = {2, 1};
    o->sprite->pivot = {0, 0};  // bottom-left corner at the object
    o->sprite->flipX = true;
    scene->mainCamera()->localPosition = {1, 1, -10};  // view centred on (1, 1)
    // Called only to fill list; the returned names are not needed.
    drawn();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    // 720 px show 10 units: 72 px per unit; the object sits one unit below the view centre.
    const DrawVertex* v = &list.vertices[size_t(c.firstVertex)];
    EXPECT_FLOAT_EQ(v[0].position.x, 640);
    EXPECT_FLOAT_EQ(v[0].position.y, 360 + 72);
    EXPECT_FLOAT_EQ(v[2].position.x, 640 + 144);
    EXPECT_FLOAT_EQ(v[2].position.y, 360);
    EXPECT_FLOAT_EQ(v[0].uv.x, 1);  // flipped: the left corner takes the image's right edge
    EXPECT_FLOAT_EQ(v[0].uv.y, 1);
    // The size the sprite takes on screen: 2 by 1 units at 72 px each.
    EXPECT_FLOAT_EQ(c.texturePixels.x, 144);
    EXPECT_FLOAT_EQ(c.texturePixels.y, 72);
}

TEST_F(DrawListTest, ParticlesDrawAtTheirWorldPositions) {
    Object* parent = scene->root().createChild("moved");
    // Following the parent would put the quad's centre at (856, 144), three units right and up,
    // and not at the screen centre expected below.
    parent->localPosition = {3, 3, 0};  // particles do not follow their emitter
    Object* fx = parent->createChild("fx");
    fx->particles = std::make_unique<ParticleEffect>();
    fx->particles->images = {"art/a.svg", "art/b.svg"};
    Particle p;
    p.position = {0, 0};
    p.size = 1;
    // A zero-based index into images, so 1 picks b.svg.
    p.image = 1;
    p.color = {1, 0, 0, 0.25f};
    fx->particles->particles = {p};
    drawn();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, "art/b.svg");
    Vec2 centre{};
    // The mean of the four corners is the centre, whichever corner comes first.
    for (int i = 0; i < 4; ++i) centre += list.vertices[size_t(i)].position * 0.25f;
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    EXPECT_EQ(list.vertices[0].color.a, 0.25f);
}

// --- shapes -------------------------------------------------------------------------------------

float meshArea(const DrawList& l) {
    // Adds up triangle areas, so overlapping triangles count twice and show as too large a sum.
    float area = 0;
    for (auto& c : l.commands)
        for (int i = 0; i < c.indexCount; i += 3) {
            // Indices count from the command's own first vertex, so firstVertex must be added to
            // reach the shared vertex array.
            auto at = [&](int k) { return l.vertices[size_t(c.firstVertex + l.indices[size_t(c.firstIndex + i + k)])].position; };
            Vec2 a = at(0), b = at(1), d = at(2);
            // Half the cross product of two edges; fabs makes the winding order irrelevant.
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    return area;
}

struct FillCase {
    Image::Fill fill;
    float amount;
    Vec2 size;
    // The share of the rect the mesh should cover. It differs from amount for Fill::None, which
    // ignores the amount and covers everything.
    float areaFraction;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; otherwise failures print the raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "fill " << int(c.fill) << " amount " << c.amount << " size " << c.size.x << "x" << c.size.y;
}
class FillShape : public ::testing::TestWithParam<FillCase> {};
TEST_P(FillShape, CoversTheFilledShareOfTheRect) {
    auto c = GetParam();
    DrawList l;
    addFilledRect(l, "img", Affine2{}, c.size, Color::white(), c.fill, c.amount, nullptr);
    // The tolerance is one percent of the rect's area, 0.08 for a 4x2 rect.
    EXPECT_NEAR(meshArea(l), c.areaFraction * c.size.x * c.size.y, 1e-2f * c.size.x * c.size.y);
    for (auto& v : l.vertices) {  // never outside the rect, uv within the image
        EXPECT_LE(std::fabs(v.position.x), c.size.x * 0.5f + 1e-3f);
        EXPECT_LE(std::fabs(v.position.y), c.size.y * 0.5f + 1e-3f);
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1 + 1e-5f);
    }
}
// The radial share equals the area only at some angles. Quarter turns end on an axis, so they hold
// for a 4x2 rect too. An eighth turn needs the square: there it cuts off a triangle of 0.5 out of
// 4, which is 0.125, while a 45 degree ray in a 4x2 rect would cut off 0.5 out of 8.
INSTANTIATE_TEST_SUITE_P(Fills, FillShape,
                         ::testing::Values(FillCase{Image::Fill::None, 0.3f, {4, 2}, 1},
                                           FillCase{Image::Fill::Horizontal, 0.25f, {4, 2}, 0.25f},
                                           FillCase{Image::Fill::Vertical, 0.6f, {4, 2}, 0.6f},
                                           FillCase{Image::Fill::Horizontal, 0, {4, 2}, 0},
                                           FillCase{Image::Fill::Radial, 0.125f, {2, 2}, 0.125f},
                                           FillCase{Image::Fill::Radial, 0.25f, {4, 2}, 0.25f},
                                           FillCase{Image::Fill::Radial, 0.5f, {4, 2}, 0.5f},
                                           FillCase{Image::Fill::Radial, 0.75f, {4, 2}, 0.75f},
                                           FillCase{Image::Fill::Radial, 0.999f, {4, 2}, 0.999f}),
                         testing::CaseName{});

// A 4 wide rect spans x -2 to 2, so a quarter ends at -1. There u is 0.25 as well: the image is
// cropped, not squeezed into the narrower quad.
TEST(FillShapeDetail, HorizontalKeepsTheLeftOfTheImageAndRadialStartsAtTheTop) {
    DrawList l;
    addFilledRect(l, "img", Affine2{}, {4, 2}, Color::white(), Image::Fill::Horizontal, 0.25f, nullptr);
    float maxX = -1e9f, maxU = -1;
    for (auto& v : l.vertices) maxX = std::max(maxX, v.position.x), maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxX, -1);
    EXPECT_FLOAT_EQ(maxU, 0.25f);

    // A quarter sweep fills the top-right quadrant: clockwise from twelve o'clock.
    DrawList r;
    addFilledRect(r, "img", Affine2{}, {2, 2}, Color::white(), Image::Fill::Radial, 0.25f, nullptr);
    for (auto& v : r.vertices) {
        EXPECT_GE(v.position.x, -1e-5f);
        EXPECT_GE(v.position.y, -1e-5f);
    }
}

// Width 4 reaches 2 to either side, so y spans 8 to 12 with or without caps. Caps add the same 2
// along the line, turning 10 to 30 into 8 to 32.
TEST(StrokeShape, RoundCapsReachHalfTheWidthPastTheEnds) {
    for (bool caps : {false, true}) {
        DrawList l;
        addStroke(l, {10, 10}, {30, 10}, 4, Color::white(), Color::black(), caps, nullptr);
        // Starts from a real vertex, since a box starting at the origin would always contain (0,
        // 0) and spoil the minimum.
        Rect box{l.vertices[0].position, l.vertices[0].position};
        for (auto& v : l.vertices) box.expand(v.position);
        EXPECT_NEAR(box.min.x, caps ? 8 : 10, 1e-4);
        EXPECT_NEAR(box.max.x, caps ? 32 : 30, 1e-4);
        EXPECT_NEAR(box.min.y, 8, 1e-4);
        EXPECT_NEAR(box.max.y, 12, 1e-4);
        // Vertex 1 lies at the end point's side in both variants, so this also fixes the order in
        // which addStroke writes its vertices.
        EXPECT_EQ(l.vertices[1].color, Color::black());  // colour runs from start to end
    }
}

}  // namespace
}  // namespace td
