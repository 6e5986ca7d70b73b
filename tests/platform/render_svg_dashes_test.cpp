// Dashed strokes reach the rasteriser as plain dashes, so the last dash of a path no longer paints
// blocks and lines across the picture.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/pixel_image.h"
#include "platform/render/svg_dashes.h"
#include "support/files.h"

namespace td {
namespace {

int count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

TEST(SvgDashes, ADashedShapeKeepsItsFillAndGetsOnePiecePerDash) {
    // A 100-unit line with 10-on 10-off dashes: five dashes.
    std::string line = expandDashedStrokes(
        R"(<svg viewBox="0 0 100 10"><line x1="0" y1="5" x2="100" y2="5" stroke="#fff" stroke-width="2" stroke-dasharray="10 10"/></svg>)");
    EXPECT_EQ(line.find("stroke-dasharray"), std::string::npos);
    EXPECT_EQ(count(line, "M"), 5) << line;
    EXPECT_NE(line.find(R"(stroke-width="2")"), std::string::npos);

    // The mat of the toilet: a filled ellipse under a dashed one, each kept in its order.
    std::string mat = expandDashedStrokes(
        R"(<svg viewBox="0 0 2400 1000"><ellipse cx="990" cy="905" rx="300" ry="34" fill="#FFB3C7"/>)"
        R"(<ellipse cx="990" cy="905" rx="260" ry="22" fill="#EEE" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="10 8"/></svg>)");
    size_t filled = mat.find(R"(rx="260")");
    size_t dashes = mat.find("<path");
    ASSERT_NE(filled, std::string::npos);
    ASSERT_NE(dashes, std::string::npos);
    EXPECT_LT(filled, dashes) << "the dashes draw over the fill";
    EXPECT_NE(mat.find(R"(fill="#EEE" stroke="none")"), std::string::npos) << mat;
    // Perimeter about 1071 units over an 18-unit pattern: about 60 dashes.
    EXPECT_NEAR(count(mat.substr(dashes), "M"), 60, 2);

    // Paths, rects and circles are all read; a solid stroke and a drawing without dashes stay as written.
    for (const char* shape : {R"(<path d="M0 0 L50 0 Q60 10 50 20 A10 10 0 0 1 30 20 Z")", R"(<rect x="1" y="1" width="40" height="20" rx="4")",
                              R"(<circle cx="20" cy="20" r="10")", R"(<polyline points="0,0 10,0 10,10")"}) {
        std::string svg = std::string(R"(<svg viewBox="0 0 100 100">)") + shape + R"( fill="none" stroke="#000" stroke-dasharray="3"/></svg>)";
        std::string out = expandDashedStrokes(svg);
        EXPECT_GE(count(out, "M"), 4) << shape;
        EXPECT_EQ(out.find("stroke-dasharray"), std::string::npos) << shape;
    }
    const std::string plain = R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="3" stroke="#000"/></svg>)";
    EXPECT_EQ(expandDashedStrokes(plain), plain);
}

TEST(SvgDashes, DashedOutlinesPaintOnlyWhereTheyAreAtEveryWidth) {
    testing::TempDir dir("dashes");
    std::filesystem::create_directories(dir.path());
    // Dashes ending part way along their paths, after other strokes have left their directions
    // in the rasteriser's memory.
    const std::string file = (dir / "mat.svg").string();
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2400" height="1000" viewBox="0 0 2400 1000">)"
                        << R"(<path d="M100 100 L700 140 L300 400" fill="none" stroke="#123" stroke-width="30" stroke-linejoin="round"/>)"
                        << R"(<rect x="1500" y="100" width="500" height="300" rx="40" fill="none" stroke="#fff" stroke-width="6" stroke-dasharray="14 9"/>)"
                        << R"(<ellipse cx="990" cy="905" rx="260" ry="22" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="10 8"/></svg>)";
    for (int width : {1280, 1792, 2048, 3072, 4096}) {
        PixelImage img;
        std::string error;
        int height = width * 1000 / 2400;
        ASSERT_TRUE(rasteriseImageFile(file, width, height, img, error)) << error;
        EXPECT_EQ(img.width, width);
        float k = static_cast<float>(width) / 2400;
        // The solid path, the dashed rect and the dashed ellipse, each with a margin for its stroke.
        int outside = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                float ux = static_cast<float>(x) / k, uy = static_cast<float>(y) / k;
                bool path = ux >= 60 && ux <= 740 && uy >= 60 && uy <= 440;
                bool rect = ux >= 1490 && ux <= 2010 && uy >= 90 && uy <= 410;
                bool ellipse = ux >= 720 && ux <= 1260 && uy >= 875 && uy <= 935;
                if (!path && !rect && !ellipse && img.at(x, y).a > 0.1f) ++outside;
            }
        EXPECT_EQ(outside, 0) << "at " << width << " px";
        // The ellipse's dashes are there: its top edge is painted in places, not everywhere.
        int painted = 0, looked = 0;
        for (int x = static_cast<int>(800 * k); x < static_cast<int>(1180 * k); ++x, ++looked)
            for (int y = static_cast<int>(878 * k); y <= static_cast<int>(888 * k); ++y)
                if (img.at(x, y).a > 0.3f) {
                    ++painted;
                    break;
                }
        EXPECT_GT(painted, looked / 4) << width;
        EXPECT_LT(painted, looked * 9 / 10) << width;
    }
}

}  // namespace
}  // namespace td
