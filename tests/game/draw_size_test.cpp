// Every scene looks the same on a small and on a big screen: drawn at 1280x720 and at 2560x1440,
// both brought down to an eighth of the small one (where text and edges no longer differ), they
// match. A raster that goes wrong at one size (blocks, bands or lines from the rasteriser, a
// texture that comes out another size) shows as a difference.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/pixel_image.h"
#include "support/cases.h"
#include "support/game.h"
#include "support/scene_index.h"

namespace td {
namespace {

using testing::FlowTest;

// The picture shrunk by whole boxes of `k` x `k` pixels.
PixelImage shrink(const PixelImage& in, int k) {
    PixelImage out;
    out.width = in.width / k;
    out.height = in.height / k;
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        sum += in.rgba[(static_cast<size_t>(y * k + dy) * static_cast<size_t>(in.width) + static_cast<size_t>(x * k + dx)) * 4 + static_cast<size_t>(c)];
                out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(sum / (k * k));
            }
    return out;
}

class DrawSize : public FlowTest, public ::testing::WithParamInterface<std::string> {
protected:
    PixelImage shot(int width, int height) {
        start(GetParam(), "", width, height);
        // Past the fade-in; the same ticks at both sizes, so every tween stands at the same place.
        app->advance(1.5f);
        std::string file = (dataDir() / ("shot" + std::to_string(width) + ".png")).string();
        PixelImage img;
        std::string error;
        EXPECT_TRUE(app->screenshot(file)) << file;
        EXPECT_TRUE(readImageFile(file, img, error)) << error;
        app.reset();
        return img;
    }
};

TEST_P(DrawSize, TheBigScreenShowsWhatTheSmallOneShows) {
    std::filesystem::create_directories(dataDir().path());
    PixelImage small = shrink(shot(1280, 720), 8), big = shrink(shot(2560, 1440), 16);
    ASSERT_EQ(small.width, big.width);
    ASSERT_EQ(small.height, big.height);
    double total = 0;
    int far = 0;
    for (size_t i = 0; i < small.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            int d = std::abs(int(small.rgba[i + c]) - int(big.rgba[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        far += worst > 48;
    }
    const double pixels = static_cast<double>(small.rgba.size() / 4);
    double mean = total / (pixels * 3 * 255);
    // Edges fall a little differently at each size; a wrong raster changes whole areas.
    EXPECT_LT(mean, 0.008) << GetParam();
    EXPECT_LT(far / pixels, 0.004) << GetParam() << ": " << far << " pixels differ strongly";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DrawSize, ::testing::ValuesIn(testing::allSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return testing::identifier(p.param); });

}  // namespace
}  // namespace td
