// The command line of tinyday.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace td {

struct AppOptions {
    bool headless = false;
    std::string scene;       // start here instead of the first scene of the table
    std::string script;      // automation script to run
    std::string screenshot;  // PNG written after the script ends (or after one tick)
    std::string dumpState;   // JSON state dump written at the same moment
    std::string dataDir;     // settings folder (default: the user's data folder)
    std::string assets;      // assets folder (default: the one beside the binary)
    std::string promoList;   // the cross-promotion list's address instead of the menu's own
    std::string frameStats;  // per-tick timings and art work, as JSON lines
    std::optional<uint64_t> seed;
    int width = 1280, height = 720;
    bool help = false;
};

// Parses argv; false with `error` set on a bad or unknown argument.
bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* usageText();
// "1280x720" exactly (64 to 8192 each way); false leaves the numbers alone.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace td
