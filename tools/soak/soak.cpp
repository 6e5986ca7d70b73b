// soak: plays the whole day again and again in one headless run, "Play again" on the final scene
// starting each new one, and samples after every day what a leak would grow: the memory in use,
// the open files, the objects of the scene and of the kept root, live tweens and routines, the
// played-clip log and the scene history.
//
//   soak [--days N] [--seed N] [--child N] [--check] [--tolerance-kb N]
//
// --check compares the last day with the first and exits 1 when memory grew by more than the
// tolerance (4 MB unless told), any count grew at all, or a bounded log passed its bound.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/automation.h"
#include "app/register.h"
#include "platform/audio/audio.h"
#include "platform/routine/routine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace fs = std::filesystem;

namespace {

struct Sample {
    long rssKb = 0, files = 0, objects = 0, tweens = 0, routines = 0, played = 0, history = 0;
};

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long openFiles() {
    long n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
        n -= 3;  // ".", ".." and the listing's own
    }
    return n;
}

long objectsUnder(const td::Object& o) {
    long n = 1;
    for (auto& c : o.children()) n += objectsUnder(*c);
    return n;
}

Sample sample(td::App& app) {
    td::Engine& e = app.engine();
    Sample s;
    s.rssKb = residentKb();
    s.files = openFiles();
    if (td::Scene* sc = e.scenes.current()) {
        s.objects = objectsUnder(sc->root());
        s.tweens = static_cast<long>(sc->tweens().count());
        s.routines = static_cast<long>(sc->routines().count());
    }
    s.objects += objectsUnder(e.scenes.kept().root());
    s.tweens += static_cast<long>(e.scenes.kept().tweens().count());
    s.routines += static_cast<long>(e.scenes.kept().routines().count());
    s.played = static_cast<long>(e.audio.played().size());
    s.history = static_cast<long>(e.scenes.history().size());
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int days = 20, child = 1;
    long toleranceKb = 4096;
    uint64_t seed = 1;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "soak: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--days") days = std::max(1, std::atoi(next()));
        else if (a == "--seed") seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--child") child = std::atoi(next());
        else if (a == "--tolerance-kb") toleranceKb = std::atol(next());
        else if (a == "--check") check = true;
        else {
            std::fprintf(stderr, "usage: soak [--days N] [--seed N] [--child N] [--check] [--tolerance-kb N]\n");
            return 2;
        }
    }
    const fs::path day = fs::path(TD_SOURCE_DIR) / "tests/scripts/day";
    const fs::path data = fs::temp_directory_path() / ("tinyday-soak-" + std::to_string(getpid()));
    td::AppOptions o;
    o.headless = true;
    o.dataDir = data.string();
    o.seed = seed;
    td::App app(o);
    std::string error;
    if (!app.init(error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 1;
    }
    td::Automation automation(app);
    automation.forgetPlayedAtStart = false;  // the log as the game keeps it, to see that it stays bounded
    automation.preset("child", std::to_string(child));
    automation.preset("other", child == 0 ? "1" : "0");
    automation.preset("bottoms", child >= 2 ? "Skirt" : "Shorts");
    automation.preset("otherBottoms", child >= 2 ? "Shorts" : "Skirt");

    std::vector<Sample> samples;
    std::printf("day  memory_kb  open_files  objects  tweens  routines  played_log  history\n");
    int code = 0;
    for (int d = 1; d <= days && code == 0; ++d) {
        const std::string script = d == 1 ? "include " + (day / "whole_day.tds").string() + "\n"
                                          : "press Canvas/PlayAgainButton\nwait 3.5\ninclude " + (day / "parts/day.tds").string() + "\n";
        if (!automation.runText(script, "day " + std::to_string(d), error)) {
            std::fprintf(stderr, "soak: day %d: %s\n", d, error.c_str());
            code = 1;
            break;
        }
        samples.push_back(sample(app));
        const Sample& s = samples.back();
        std::printf("%3d  %9ld  %10ld  %7ld  %6ld  %8ld  %10ld  %7ld\n", d, s.rssKb, s.files, s.objects, s.tweens, s.routines, s.played,
                    s.history);
        std::fflush(stdout);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    if (code || !check || samples.size() < 2) return code;
    // The first day reads the files every day needs once; memory may differ by a little from
    // there on (the allocator's pages), the counts not at all.
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    auto grew = [&](const char* what, long a, long b, long slack) {
        if (b <= a + slack) return false;
        std::printf("soak: %s grew from %ld to %ld\n", what, a, b);
        return true;
    };
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine and has its own leak check at the exit: the
    // resident size says nothing here, so only the counts are compared.
    std::printf("soak: memory not compared under AddressSanitizer\n");
    bool bad = false;
    (void)toleranceKb;
#else
    bool bad = grew("memory (KB)", first.rssKb, last.rssKb, toleranceKb);
#endif
    bad = grew("open files", first.files, last.files, 0) || bad;
    bad = grew("objects", first.objects, last.objects, 0) || bad;
    bad = grew("tweens", first.tweens, last.tweens, 0) || bad;
    bad = grew("routines", first.routines, last.routines, 0) || bad;
    // These two keep their latest entries only: they may fill up to their bound, never past it.
    bad = grew("the played-clip log", 0, last.played, static_cast<long>(td::Audio::kPlayedKept)) || bad;
    bad = grew("the scene history", 0, last.history, static_cast<long>(td::SceneManager::kHistoryKept)) || bad;
    std::printf("soak: %s\n", bad ? "FAILED: something grows day by day" : "flat");
    return bad ? 1 : 0;
}
