// What the vector rasteriser hands the textures: the pixels round a drawing's edge.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/pixel_image.h"

namespace td {
namespace {

// Textures are filtered with their colours as they are, so an edge pixel of the wrong colour, even
// a faint one, draws a hairline wherever a piece lies over its own colour (a sleeve over its shirt).
TEST(SvgRaster, EveryPixelRoundADrawingsEdgeCarriesItsColour) {
    auto file = std::filesystem::path(::testing::TempDir()) / ("td_raster_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                        << R"(<circle cx="32.3" cy="31.7" r="20.4" fill="#f3f8ff"/></svg>)";
    PixelImage img;
    std::string error;
    ASSERT_TRUE(rasteriseImageFile(file.string(), 64, 64, img, error)) << error;
    std::filesystem::remove(file);
    const Color ink{0xf3 / 255.f, 0xf8 / 255.f, 1.f};
    int edge = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // What filtering mixes visibly: a pixel of some cover, or one beside such a pixel.
            Color c = img.at(x, y);
            auto shows = [](Color n) { return n.a >= 0.25f; };
            bool near = c.a >= 0.05f || shows(img.at(x + 1, y)) || shows(img.at(x - 1, y)) || shows(img.at(x, y + 1)) ||
                        shows(img.at(x, y - 1));
            if (!near || c.a == 1) continue;
            ++edge;
            EXPECT_NEAR(c.r, ink.r, 0.02f) << "at " << x << ", " << y << " (alpha " << c.a << ")";
            EXPECT_NEAR(c.g, ink.g, 0.02f) << "at " << x << ", " << y << " (alpha " << c.a << ")";
        }
    EXPECT_GT(edge, 0);
    EXPECT_EQ(img.at(0, 0).a, 0) << "far from the drawing it stays clear";
}

}  // namespace
}  // namespace td
