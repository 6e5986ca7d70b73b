#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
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

    // The view is 2 * size high whatever the aspect; the centre of the screen is the camera's.
    Vec2 mid = screenToWorld(engine, c.screen * 0.5f);
    EXPECT_NEAR(mid.x, 2, 1e-4);
    EXPECT_NEAR(mid.y, -1, 1e-4);
    Vec2 top = screenToWorld(engine, {0, 0});
    EXPECT_NEAR(top.y, -1 + c.size, 1e-4);
    EXPECT_NEAR(top.x, 2 - c.size * c.screen.x / c.screen.y, 1e-4);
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

}  // namespace
}  // namespace td
