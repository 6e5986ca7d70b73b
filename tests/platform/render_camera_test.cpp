#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/ui_layout.h"
#include "platform/scene/scene.h"
#include "support/cases.h"

namespace td {
namespace {

struct CameraCase {
    Vec2 screen;
    float size;
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " size " << c.size; }
class CameraMapping : public ::testing::TestWithParam<CameraCase> {};
TEST_P(CameraMapping, ScreenAndWorldRoundTripAroundTheCameraCentre) {
    auto c = GetParam();
    Engine engine;
    auto s = std::make_unique<Scene>("Test");
    Object* cam = s->root().createChild("cam");
    cam->camera = std::make_unique<Camera>();
    cam->camera->size = c.size;
    cam->localPosition = {2, -1, -10};
    engine.scenes.setScene(std::move(s));
    engine.screenSize = c.screen;

    // The view is 2 * size high, more on a screen narrower than the safe area; the centre of the
    // screen is the camera's.
    Vec2 mid = screenToWorld(engine, c.screen * 0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-4);
    EXPECT_NEAR(mid.y, -1, 1e-4);
    Vec2 top = screenToWorld(engine, {0, 0});
    float half = std::max(c.size, c.size * kSafeAspect * c.screen.y / c.screen.x);
    EXPECT_NEAR(top.y, -1 + half, 1e-4);
    EXPECT_NEAR(top.x, 2 - half * c.screen.x / c.screen.y, 1e-4);
    for (Vec2 w : {Vec2{0, 0}, Vec2{-3.5f, 2.25f}, Vec2{7, -4}}) {
        Vec2 back = screenToWorld(engine, worldToScreen(engine, w));
        EXPECT_NEAR(back.x, w.x, 1e-4);
        EXPECT_NEAR(back.y, w.y, 1e-4);
    }
}
INSTANTIATE_TEST_SUITE_P(Aspects, CameraMapping,
                         ::testing::Values(CameraCase{{1280, 720}, 5}, CameraCase{{1024, 768}, 3.5f},
                                           CameraCase{{2560, 1080}, 5}),
                         testing::CaseName{});

// From a 4:3 tablet to a 21:9 phone the safe area shows whole, and the screens it was designed
// for show exactly the design's 2 * size of height; the UI's reference space is fitted the same way.
TEST(CameraFit, TheSafeAreaShowsWholeOnEveryLandscapeScreen) {
    View view{{1, -0.5f}, 5};
    Rect safe = safeArea(view);
    EXPECT_NEAR(safe.size().x, 16, 1e-4);
    EXPECT_NEAR(safe.size().y, 10, 1e-4);
    for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2560, 1080}}) {
        Rect shown = viewRect(view, screen);
        EXPECT_LE(shown.min.x, safe.min.x + 1e-4f) << screen.x << "x" << screen.y;
        EXPECT_GE(shown.max.x, safe.max.x - 1e-4f) << screen.x << "x" << screen.y;
        EXPECT_LE(shown.min.y, safe.min.y + 1e-4f) << screen.x << "x" << screen.y;
        EXPECT_GE(shown.max.y, safe.max.y - 1e-4f) << screen.x << "x" << screen.y;
        bool designHeight = screen.x / screen.y >= kSafeAspect - 1e-4f;
        EXPECT_EQ(std::fabs(shown.size().y - 10) < 1e-3f, designHeight) << screen.x << "x" << screen.y;
        // The UI: the safe area's width of reference pixels always fits.
        Vec2 ref = canvasReferenceSize(screen);
        EXPECT_GE(ref.x, 1080 * kSafeAspect - 0.5f) << screen.x;
        EXPECT_GE(ref.y, 1080 - 0.5f) << screen.x;
    }
}

}  // namespace
}  // namespace td
