// Fuzzing the automation script reader: any bytes as a script, run on the headless game on the
// small scene-flow fixture. A script may stop with a message; it must not crash, hang or leak.
// Lines that write files (screenshot, dump) or read others (include) are left out, and each input
// gets a budget of game time so that waits cannot stall the fuzzer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/automation.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {
constexpr uint64_t kTicksPerInput = 20 * 60;

struct Game {
    Game() : data(fs::temp_directory_path() / ("tinyday-fuzz-script-" + std::to_string(getpid()))) {
        td::log::setSink([](td::log::Level, std::string_view) {});  // a message a line would bury the fuzzer's own
        td::AppOptions o;
        o.headless = true;
        o.assets = TD_SOURCE_DIR "/tests/fixtures/flow";
        o.scene = "2.SelectionScene";
        o.dataDir = data.string();
        o.seed = 1;
        app = std::make_unique<td::App>(o);
        std::string error;
        if (!app->init(error)) std::abort();
    }
    ~Game() {
        app.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    fs::path data;
    std::unique_ptr<td::App> app;
};

// Lines left out: those that write or read files, and waits and drags longer than the budget.
bool leftOut(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "screenshot" || word == "dump" || word == "include") return true;
    if (word == "wait" || word == "drag") {
        double v = 0, seconds = 0;
        while (in >> v) seconds = v;
        return !(seconds <= 10);
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    if (size > 4096) return 0;
    std::string text(reinterpret_cast<const char*>(data), size), kept, line;
    std::istringstream in(text);
    while (std::getline(in, line))
        if (!leftOut(line)) kept += line + "\n";

    td::Automation automation(*game.app);
    const uint64_t start = game.app->engine().time.frameCount;
    automation.onLine = [&](const td::Automation::LineDone& d) {
        return d.ok && game.app->engine().time.frameCount - start < kTicksPerInput;
    };
    std::string error;
    automation.runText(kept, "fuzz", error);
    std::string ignored;
    automation.load("2.SelectionScene", ignored);  // the next input starts where this one did
    return 0;
}
