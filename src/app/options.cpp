/*
 * Turns the command line into an AppOptions, or into a message about the first argument it cannot
 * accept. parseOptions walks the arguments from left to right, storing each as it goes and leaving
 * sizes to parseSize. After a failure the earlier options are already in `out`, so it is fit for
 * use only when the result is true. A repeated option keeps its last value.
 */
#include "app/options.h"

#include <charconv>
#include <cstring>
#include <filesystem>

namespace td {

const char* usageText() {
    return "usage: tinyday [--headless] [--scene NAME] [--script FILE] [--screenshot FILE]\n"
           "               [--dump-state FILE] [--data-dir DIR] [--assets DIR] [--seed N] [--size WxH]\n"
           "               [--promo-list URL] [--frame-stats FILE]\n";
}

// Width and height are written only once the whole text has passed, so a failure leaves both as
// they were.
bool parseSize(const std::string& text, int& width, int& height) {
    const char* p = text.data();
    const char* end = p + text.size();
    int w = 0, h = 0;
    auto r = std::from_chars(p, end, w);
    // The test against `end` must come before the read of *r.ptr, since "1280" alone leaves
    // nothing to read.
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != 'x') return false;
    auto r2 = std::from_chars(r.ptr + 1, end, h);
    if (r2.ec != std::errc() || r2.ptr != end || r.ptr + 1 == r2.ptr) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value, so the loop does not take it for an option. The next argument is
        // used whatever it looks like, even one starting with "--".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        // Help just sets a flag and parsing goes on, so a bad argument after it still fails.
        if (arg == "--headless") out.headless = true;
        else if (arg == "--help" || arg == "-h") out.help = true;
        else if (arg == "--scene") { if (!value(out.scene)) return false; }
        else if (arg == "--script") { if (!value(out.script)) return false; }
        else if (arg == "--screenshot") { if (!value(out.screenshot)) return false; }
        else if (arg == "--dump-state") { if (!value(out.dumpState)) return false; }
        else if (arg == "--data-dir") { if (!value(out.dataDir)) return false; }
        else if (arg == "--assets") {
            if (!value(out.assets)) return false;
            // Quietly falling back on the game's own assets would hide a mistyped fixture folder.
            std::error_code ec;
            // With ec passed in, a file system error gives false instead of an exception and is
            // reported like a missing folder.
            if (!std::filesystem::is_directory(out.assets, ec)) {
                error = "--assets: there is no folder \"" + out.assets + "\"";
                return false;
            }
        }
        else if (arg == "--promo-list") { if (!value(out.promoList)) return false; }
        else if (arg == "--frame-stats") { if (!value(out.frameStats)) return false; }
        else if (arg == "--seed") {
            std::string v;
            if (!value(v)) return false;
            uint64_t n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // Parsing into an unsigned type refuses "-1", the ptr test refuses "12a", and a number
            // too big for 64 bits sets ec.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            out.seed = n;
        } else if (arg == "--size") {
            std::string v;
            if (!value(v)) return false;
            if (!parseSize(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT from 64x64 to 8192x8192, like 1280x720, not \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace td
