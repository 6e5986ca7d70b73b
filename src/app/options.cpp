#include "app/options.h"

#include <charconv>
#include <cstring>

namespace td {

const char* usageText() {
    return "usage: tinyday [--headless] [--scene NAME] [--script FILE] [--screenshot FILE]\n"
           "               [--dump-state FILE] [--data-dir DIR] [--assets DIR] [--seed N] [--size WxH]\n"
           "               [--promo-list URL] [--frame-stats FILE]\n";
}

bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--headless") out.headless = true;
        else if (arg == "--help" || arg == "-h") out.help = true;
        else if (arg == "--scene") { if (!value(out.scene)) return false; }
        else if (arg == "--script") { if (!value(out.script)) return false; }
        else if (arg == "--screenshot") { if (!value(out.screenshot)) return false; }
        else if (arg == "--dump-state") { if (!value(out.dumpState)) return false; }
        else if (arg == "--data-dir") { if (!value(out.dataDir)) return false; }
        else if (arg == "--assets") { if (!value(out.assets)) return false; }
        else if (arg == "--promo-list") { if (!value(out.promoList)) return false; }
        else if (arg == "--frame-stats") { if (!value(out.frameStats)) return false; }
        else if (arg == "--seed") {
            std::string v;
            if (!value(v)) return false;
            uint64_t n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return false;
            }
            out.seed = n;
        } else if (arg == "--size") {
            std::string v;
            if (!value(v)) return false;
            if (std::sscanf(v.c_str(), "%dx%d", &out.width, &out.height) != 2 || out.width < 64 || out.height < 64 ||
                out.width > 8192 || out.height > 8192) {
                error = "--size needs WIDTHxHEIGHT, like 1280x720";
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
