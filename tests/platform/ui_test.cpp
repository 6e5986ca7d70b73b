// UI layout in the reference space and button presses under the primary touch.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "support/cases.h"

namespace td {
namespace {

Object* widget(Object* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Object* o = parent->createChild(name);
    o->ui = std::make_unique<UiRect>();
    o->ui->anchor = anchor;
    o->ui->size = size;
    o->localPosition = {pos.x, pos.y, 0};
    o->image = std::make_unique<Image>();
    return o;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_unique<Scene>("Test");
        scene = s.get();
        canvas = scene->root().createChild("Canvas");
        canvas->canvas = std::make_unique<Canvas>();
        engine.scenes.setScene(std::move(s));
        engine.onInput = [](Engine& e) { dispatchUi(e); };
    }
    Object* button(const std::string& name, Vec2 pos, int* clicks) {
        Object* b = widget(canvas, name, {0.5f, 0.5f}, pos, {200, 100});
        b->button = std::make_unique<Button>();
        b->button->addListener("Test", "Click", [clicks] { ++*clicks; });
        return b;
    }
    void down(Vec2 p) { engine.input.pushDown(p), engine.tick(); }
    void up(Vec2 p) { engine.input.pushUp(p), engine.tick(); }
    void tap(Vec2 p) { down(p), up(p); }
    Engine engine;
    Scene* scene = nullptr;
    Object* canvas = nullptr;
};

struct LayoutCase {
    Vec2 screen;
    Vec2 anchor, position;
    Rect expected;  // screen pixels, y down
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y << " anchor " << c.anchor.x << "," << c.anchor.y;
}
class UiLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};
TEST_P(UiLayout, AnchoredWidgetsScaleWithTheScreenHeight) {
    auto c = GetParam();
    engine.screenSize = c.screen;
    Object* w = widget(canvas, "w", c.anchor, c.position, {220, 220});
    Rect r;
    ASSERT_TRUE(widgetScreenRect(engine, *w, r));
    EXPECT_NEAR(r.min.x, c.expected.min.x, 0.01);
    EXPECT_NEAR(r.min.y, c.expected.min.y, 0.01);
    EXPECT_NEAR(r.max.x, c.expected.max.x, 0.01);
    EXPECT_NEAR(r.max.y, c.expected.max.y, 0.01);
}
// 720 px high: 2/3 screen px per reference px, the canvas 1920 wide. 2560x1080: scale 1, and the
// wider screen shows 320 more reference px at each side.
constexpr float k = 2.0f / 3.0f;
INSTANTIATE_TEST_SUITE_P(
    Screens, UiLayout,
    ::testing::Values(
        LayoutCase{{1280, 720}, {1, 0}, {-170, 170}, {{1280 - 280 * k, 720 - 280 * k}, {1280 - 60 * k, 720 - 60 * k}}},
        LayoutCase{{2560, 1080}, {1, 0}, {-170, 170}, {{2560 - 280, 1080 - 280}, {2560 - 60, 1080 - 60}}},
        LayoutCase{{1280, 720}, {0.5f, 0.5f}, {0, 0}, {{640 - 110 * k, 360 - 110 * k}, {640 + 110 * k, 360 + 110 * k}}},
        LayoutCase{{2560, 1080}, {0, 1}, {110, -110}, {{0, 0}, {220, 220}}}),
    testing::CaseName{});

TEST_F(UiTest, NestedWidgetsSitFromTheirParentsCentreWithScaleAndRotation) {
    engine.screenSize = {1920, 1080};
    Object* panel = widget(canvas, "panel", {0.5f, 0.5f}, {100, 0}, {400, 400});
    panel->localScale = {2, 2, 1};
    panel->localEuler = {0, 0, 90};  // counter-clockwise: the child's +x points up the screen
    Object* child = widget(panel, "child", {0, 0}, {50, 0}, {20, 10});  // anchors matter only on the canvas
    Rect r;
    ASSERT_TRUE(widgetScreenRect(engine, *child, r));
    EXPECT_NEAR(r.center().x, 960 + 100, 1e-3);
    EXPECT_NEAR(r.center().y, 540 - 100, 1e-3);
    EXPECT_NEAR(r.size().x, 20, 1e-3);  // 10 tall, doubled, turned on its side
    EXPECT_NEAR(r.size().y, 40, 1e-3);

    Object world("loose");
    EXPECT_FALSE(widgetScreenRect(engine, world, r));
}

TEST_F(UiTest, ClickNeedsDownAndUpOverTheSameInteractableButton) {
    int a = 0, b = 0;
    Object* btnA = button("a", {-300, 0}, &a);
    button("b", {300, 0}, &b);
    Vec2 onA{640 - 200, 360}, onB{640 + 200, 360};

    down(onA);
    EXPECT_TRUE(btnA->button->pressed);
    EXPECT_EQ(a, 0);  // nothing until the lift
    up(onA);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(btnA->button->pressed);

    down(onA), up(onB);  // lifted elsewhere, even over another button
    down(onA), up({10, 10});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(btnA->button->pressed);

    btnA->button->interactable = false;
    tap(onA);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(btnA->button->pressed);
}

TEST_F(UiTest, TopmostTouchBlockerWinsAndLabelsPressTheirButton) {
    int clicks = 0;
    Object* btn = button("btn", {0, 0}, &clicks);
    Object* label = btn->createChild("label");
    label->ui = std::make_unique<UiRect>();
    label->text = std::make_unique<Text>();
    label->text->text = "Go";
    Vec2 centre{640, 360};
    tap(centre);
    EXPECT_EQ(clicks, 1);

    // A full-screen shade drawn after the button eats the touch; one that lets touches through does not.
    Object* shade = widget(canvas, "shade", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(uiObjectAt(engine, centre), shade);
    shade->image->raycastTarget = false;
    tap(centre);
    EXPECT_EQ(clicks, 2);

    // A disabled overlay canvas above does not block, an enabled one does.
    Object* top = scene->root().createChild("Top");
    top->canvas = std::make_unique<Canvas>();
    top->canvas->order = 1;
    widget(top, "cover", {0.5f, 0.5f}, {0, 0}, {400, 400});
    top->canvas->enabled = false;
    tap(centre);
    EXPECT_EQ(clicks, 3);
    top->canvas->enabled = true;
    tap(centre);
    EXPECT_EQ(clicks, 3);
    // Canvas order beats tree order: the first canvas moved above the second.
    canvas->canvas->order = 2;
    shade->image->raycastTarget = true;
    EXPECT_EQ(uiObjectAt(engine, centre), shade);
}

TEST_F(UiTest, ButtonScaledToNothingTakesNoTouch) {
    int clicks = 0;
    Object* b = button("popupButton", {0, 0}, &clicks);
    b->localScale = {0, 0, 1};
    for (Vec2 p : {Vec2{640, 360}, Vec2{0, 0}, Vec2{50, 30}}) tap(p);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, NonInteractableButtonEatsTheTouch) {
    int below = 0, above = 0;
    button("below", {0, 0}, &below);
    Object* lid = button("lid", {0, 0}, &above);
    lid->button->interactable = false;
    tap({640, 360});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 0);
}

TEST_F(UiTest, ActionThatDestroysItsButtonOrReplacesTheSceneIsSafe) {
    int after = 0;
    Object* btn = button("btn", {0, 0}, &after);
    ObjRef ref = btn;
    btn->button->onClick.insert(btn->button->onClick.begin(),
                                ClickAction{"Test", "Bye", "", "", [ref] { ref->destroy(); }});
    tap({640, 360});
    EXPECT_EQ(after, 1);  // the later action still runs from the copied list
    EXPECT_FALSE(ref);

    Object* again = button("again", {0, 0}, &after);
    again->button->onClick.insert(again->button->onClick.begin(), ClickAction{"Test", "Load", "", "", [this] {
                                      engine.scenes.setScene(std::make_unique<Scene>("Next"));
                                  }});
    tap({640, 360});  // the button's scene is gone while its list still runs
    EXPECT_EQ(after, 2);
    EXPECT_EQ(engine.scenes.currentName(), "Next");
}

}  // namespace
}  // namespace td
