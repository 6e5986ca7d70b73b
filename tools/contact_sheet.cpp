// contact_sheet OUT_DIR [SECONDS]: every scene of the game, as it stands SECONDS (default 2) after
// it starts, on a 4:3 tablet (1024x768), a 16:10 one (1280x800), a 16:9 screen (1280x720) and a
// 21:9 phone (2340x1080), one PNG sheet per screen size in OUT_DIR, each picture labelled with
// its scene. Settings go to a scratch folder; the user's own are never touched.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/backend/pixel_image.h"
#include "platform/scene/files/scene_loader.h"

namespace {

using td::PixelImage;

// A 5x7 pixel font for the labels: capitals, digits and a few marks, one row a byte.
const unsigned char* glyph(char c) {
    static const unsigned char digits[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},   {14, 17, 1, 2, 4, 8, 31},  {31, 2, 4, 2, 1, 17, 14},
        {2, 6, 10, 18, 31, 2, 2},     {31, 16, 30, 1, 1, 17, 14}, {6, 8, 16, 30, 17, 17, 14}, {31, 1, 2, 4, 8, 8, 8},
        {14, 17, 17, 14, 17, 17, 14}, {14, 17, 17, 15, 1, 2, 12}};
    static const unsigned char letters[26][7] = {
        {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14}, {30, 17, 17, 17, 17, 17, 30},
        {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16}, {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17},
        {14, 4, 4, 4, 4, 4, 14},      {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
        {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14}, {30, 17, 17, 30, 16, 16, 16},
        {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17}, {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},
        {17, 17, 17, 17, 17, 17, 14}, {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
        {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};
    // An all-zero glyph draws nothing, so a character without a picture leaves a gap one cell wide
    // in the label.
    static const unsigned char dot[7] = {0, 0, 0, 0, 0, 12, 12}, line[7] = {0, 0, 0, 0, 0, 0, 31}, blank[7] = {};
    // The cast matters because the ctype functions are undefined for negative values, which a
    // plain char may hold for bytes above 127.
    if (std::isdigit(static_cast<unsigned char>(c))) return digits[c - '0'];
    // Both cases share one set of letters, so names that differ only in case get the same label.
    if (std::isalpha(static_cast<unsigned char>(c))) return letters[std::toupper(static_cast<unsigned char>(c)) - 'A'];
    if (c == '.') return dot;
    if (c == '_') return line;
    return blank;
}

// Writes one opaque pixel. Both label and paste draw through here, so the bounds check below
// covers them both.
void put(PixelImage& img, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    // Pixels outside the sheet are dropped. Without the x test, a label running past the right
    // edge would continue at the left of the next row.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
}

// Each character takes a cell 6 * scale wide, five columns of glyph and one of space; at scale 2
// that is 12 pixels across and 14 down.
void label(PixelImage& img, int x, int y, const std::string& text, int scale) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char* rows = glyph(text[i]);
        // Mask 16 >> rx walks a row's five bits from the left column to the right. Each set bit
        // becomes a square of scale by scale pixels, k % scale giving the column in it and k /
        // scale the row.
        for (int ry = 0; ry < 7; ++ry)
            for (int rx = 0; rx < 5; ++rx)
                if (rows[ry] & (16 >> rx))
                    for (int k = 0; k < scale * scale; ++k)
                        put(img, x + static_cast<int>(i) * 6 * scale + rx * scale + k % scale, y + ry * scale + k / scale, 255, 255, 255);
    }
}

// `shot` shrunk into the box at (x, y) of `w` x `h` pixels (an average of the pixels each covers).
void paste(PixelImage& sheet, const PixelImage& shot, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Source columns for this pixel, the end excluded. A 1024 wide shot in a 320 wide box
            // gives columns 0 to 2 for x = 0 and 12 to 15 for x = 4. The max keeps at least one
            // column when the shot is narrower than the box, so n is never zero in the division
            // below.
            int sx0 = x * shot.width / w, sx1 = std::max(sx0 + 1, (x + 1) * shot.width / w);
            int sy0 = y * shot.height / h, sy1 = std::max(sy0 + 1, (y + 1) * shot.height / h);
            unsigned sum[3] = {}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx, ++n)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += shot.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(shot.width) + static_cast<size_t>(sx)) * 4 + static_cast<size_t>(c)];
            // The shot's alpha is left out of the average, as put makes every pixel opaque.
            put(sheet, x0 + x, y0 + y, static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n));
        }
}

std::vector<std::string> sceneNames() {
    td::Assets assets;
    assets.setRoot(td::Assets::findBesideExecutable());
    td::SceneLoader loader(assets);
    std::string error;
    // A failed index is only reported; the caller carries on with whatever names the loader has.
    if (!loader.loadIndex(error)) std::fprintf(stderr, "%s\n", error.c_str());
    return loader.sceneNames();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT_DIR [SECONDS]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const float seconds = argc > 2 ? std::stof(argv[2]) : 2.0f;
    // The process id keeps two runs at the same time out of each other's scratch folder.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("tinyday-sheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    std::filesystem::create_directories(scratch);
    const std::vector<std::string> scenes = sceneNames();
    const int sizes[4][2] = {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}};
    const int columns = 6, thumbHeight = 240, labelHeight = 22, gap = 6;
    int failed = 0;
    for (const auto& size : sizes) {
        // Every thumbnail has the same height, and its width follows the screen's shape, rounded
        // down: 320, 384, 426 and 520 pixels for the four sizes.
        const int thumbWidth = thumbHeight * size[0] / size[1];
        // Rounds up so a part-filled last row still gets its space: 13 scenes make (13 + 5) / 6 =
        // 3 rows.
        const int rows = (static_cast<int>(scenes.size()) + columns - 1) / columns;
        PixelImage sheet;
        // One gap before each column and one after the last: 6 * (320 + 6) + 6 = 1962 pixels for
        // the 4:3 sheet.
        sheet.width = columns * (thumbWidth + gap) + gap;
        sheet.height = rows * (thumbHeight + labelHeight + gap) + gap;
        sheet.rgba.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4, 0);
        // Index i stands on each pixel's alpha byte, with its colour in the three bytes before it.
        // This dark grey stays visible in the cell of a scene that fails.
        for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i - 3] = sheet.rgba[i - 2] = sheet.rgba[i - 1] = 40, sheet.rgba[i] = 255;
        for (size_t i = 0; i < scenes.size(); ++i) {
            td::AppOptions o;
            o.headless = true;
            o.scene = scenes[i];
            o.width = size[0];
            o.height = size[1];
            o.seed = 7;
            o.dataDir = (scratch / "data").string();
            // Each picture starts from an empty data folder, so nothing saved by the scene before
            // can change this one.
            std::filesystem::remove_all(o.dataDir);
            td::App app(o);
            std::string error;
            PixelImage shot;
            const std::string png = (scratch / "shot.png").string();
            // A scene that fails is skipped but keeps its cell, because positions come from i and
            // not from the number of pictures drawn.
            if (!app.init(error)) {
                std::fprintf(stderr, "%s: %s\n", scenes[i].c_str(), error.c_str());
                ++failed;
                continue;
            }
            app.advance(seconds);
            // The picture passes through a file that every scene overwrites. If the screenshot
            // fails, the read is not tried, so an earlier scene's picture can't be pasted under
            // this label.
            if (!app.screenshot(png) || !td::readImageFile(png, shot, error)) {
                std::fprintf(stderr, "%s: no picture %s\n", scenes[i].c_str(), error.c_str());
                ++failed;
                continue;
            }
            // Cells fill left to right, then down: scene 8 lands in column 2, row 1, which on the
            // 4:3 sheet is x = 6 + 2 * 326 = 658 and y = 6 + 268 = 274.
            int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            int x = gap + col * (thumbWidth + gap), y = gap + row * (thumbHeight + labelHeight + gap);
            // At scale 2 the text covers y + 3 to y + 16, inside the 22 pixel strip above the
            // thumbnail.
            label(sheet, x + 2, y + 3, scenes[i], 2);
            paste(sheet, shot, x, y + labelHeight, thumbWidth, thumbHeight);
        }
        std::vector<uint8_t> bytes;
        std::string error;
        std::string name = "sheet_" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + ".png";
        if (!td::encodePng(sheet, bytes, error)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
        std::FILE* f = std::fopen((out / name).c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", (out / name).c_str());
            if (f) std::fclose(f);
            return 1;
        }
        std::fclose(f);
        std::printf("%s\n", (out / name).c_str());
    }
    std::filesystem::remove_all(scratch);
    // Failed scenes don't stop the sheets from being written; they only show in the exit code,
    // once for each screen size they failed on.
    return failed ? 1 : 0;
}
