// Runs the game against a bare SDL window and prints, side by side, each speed and memory goal
// with its measured ratio: start to the first frame (cold and warm raster cache), every scene's
// first frame and its p50/p99/max frame over a scripted morning, peak memory, and the 500-sprite
// workload. Needs a display (bench/run.sh starts Xvfb); runs the programs beside itself.
//
//   tinyday_perf [--runs N] [--script FILE]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Launches the sibling programs as child processes, gathers their times from files they write and
// their memory from the kernel's accounting, and prints a table of goals. One helper forks, polls
// and reaps the bare window and the game, while the sprite workload is forked separately with its
// output sent to a file. The phases run one after another, because the runs share the log and
// mostly the same statistics file, which is cleared before each launch. Samples are reduced to
// medians and percentiles only at the end. A missed goal changes the printed text, not the exit
// code.
struct Run {
    double firstFrameMs = -1;  // exec to the startup line in the statistics file
    double wallMs = 0;
    double peakMiB = 0;
    int exitCode = -1;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts `argv` with extra environment, watches `statsFile` for its startup line, waits for the end.
Run run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, const std::string& statsFile,
        const std::string& logFile) {
    // A startup line left by the previous run would otherwise be found on the first poll and
    // recorded as this run's first frame.
    fs::remove(statsFile);
    Run r;
    // Taken before the fork, so process creation, exec and library loading count for the bare
    // window and the game alike.
    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Runs in the child only, so the report's own environment stays as it was for later runs.
        for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        if (FILE* log = std::fopen(logFile.c_str(), "a")) {
            dup2(fileno(log), 1);
            dup2(fileno(log), 2);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only if execv failed. _exit leaves without flushing stdio buffers copied from
        // the parent, which would print pending output twice.
        _exit(127);
    }
    int status = 0;
    rusage use{};
    for (;;) {
        // With WNOHANG this returns 0 while the child still runs, and the resource usage is filled
        // in once the child is reaped.
        pid_t done = wait4(pid, &status, WNOHANG, &use);
        // Checked after wait4 and before the break, so a program that writes its line and exits
        // between two polls still gets a time. That time includes the polling delay.
        if (r.firstFrameMs < 0 && slurp(statsFile).find("\"startup\"") != std::string::npos)
            r.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (done == pid) break;
        // Polls every 0.1 ms until the startup line appears, since the interval limits the
        // precision of that time, then every 5 ms to take less processor time from the program
        // being measured.
        std::this_thread::sleep_for(std::chrono::microseconds(r.firstFrameMs < 0 ? 100 : 5000));
    }
    r.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    r.peakMiB = static_cast<double>(use.ru_maxrss) / 1024.0;
    // A child ended by a signal has no exit status and is reported as -1; a failed exec shows as
    // 127.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count averages the middle
// two: 1, 2, 3, 4 gives 2.5. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
// Picks an actual sample without interpolating: 200 samples at 0.99 give index 198, the second
// largest. The clamp keeps p = 1 inside the list, and an empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void row(const std::string& what, const std::string& measured, const std::string& goal, bool met) {
    std::printf("  %-46s %-40s %-18s %s\n", what.c_str(), measured.c_str(), goal.c_str(), met ? "met" : "NOT MET");
}
// Every argument arrives as a double, so counts need "%.0f" rather than "%d". Arguments the format
// does not use are ignored, and text beyond 159 characters is cut off.
std::string fmt(const char* f, double a, double b = 0, double c = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    std::string morning = std::string(TD_SOURCE_DIR) + "/tests/scripts/day/morning.tds";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Text that is not a number becomes 0 in atoi and is then raised to 1, so there is at
        // least one counted round.
        if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--script" && i + 1 < argc) morning = argv[++i];
        else {
            std::fprintf(stderr, "usage: tinyday_perf [--runs N] [--script FILE]\n");
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "tinyday_perf: needs a display; bench/run.sh starts Xvfb\n");
        return 2;
    }
    // Resolves the running binary itself, so the sibling programs are found whatever the current
    // directory is.
    fs::path here = fs::canonical("/proc/self/exe").parent_path();
    std::string game = (here / "tinyday").string(), bareProgram = (here / "bare_window").string(),
                sprites = (here / "sprite_workload").string();
    // The process id keeps two reports running at once out of each other's files.
    fs::path work = fs::temp_directory_path() / ("tinyday-perf-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::string stats = (work / "stats.jsonl").string(), log = (work / "runs.log").string();
    std::string scripts = std::string(TD_SOURCE_DIR) + "/bench/scripts/";
    auto gameArgs = [&](const std::string& script, const std::string& data) {
        return std::vector<std::string>{game, "--data-dir", data, "--seed", "1", "--frame-stats", stats, "--script", script};
    };
    // The bare window asks for vsync when it creates its renderer. This SDL hint overrides that,
    // so waiting for the display does not hide the difference between the programs.
    std::map<std::string, std::string> env{{"SDL_RENDER_VSYNC", "0"}};
    // Works on a copy of the shared environment, giving each named cache its own folder under the
    // work directory.
    auto cache = [&](const std::string& name) {
        auto e = env;
        e["XDG_CACHE_HOME"] = (work / name).string();
        return e;
    };

    // --- start to the first frame: bare, cold and warm, in turn ---------------------------------
    std::vector<double> bareMs, coldMs, warmMs, coldRatio, warmRatio, bareMiB;
    run(gameArgs(scripts + "menu.tds", (work / "data").string()), cache("warm"), stats, log);  // fills the warm cache
    for (int i = 0; i < runs + 1; ++i) {  // the first round warms the system's own caches
        Run b = run({bareProgram, stats}, env, stats, log);
        // The previous round's cold run filled this folder, so it has to go before each new one.
        fs::remove_all(work / "cold");
        Run c = run(gameArgs(scripts + "menu.tds", (work / "data").string()), cache("cold"), stats, log);
        Run w = run(gameArgs(scripts + "menu.tds", (work / "data").string()), cache("warm"), stats, log);
        if (i == 0) continue;
        // The time stays at -1 when no startup line was seen. Stopping here also keeps such a
        // value out of the ratios below.
        if (b.firstFrameMs <= 0 || c.firstFrameMs <= 0 || w.firstFrameMs <= 0) {
            std::fprintf(stderr, "tinyday_perf: a start did not show a frame (see %s)\n", log.c_str());
            return 1;
        }
        bareMs.push_back(b.firstFrameMs);
        coldMs.push_back(c.firstFrameMs);
        warmMs.push_back(w.firstFrameMs);
        // Each ratio compares runs of the same round, so a slow spell on the machine tends to
        // affect both sides. The report takes the median of these ratios, which can differ from
        // the ratio of the two medians.
        coldRatio.push_back(c.firstFrameMs / b.firstFrameMs);
        warmRatio.push_back(w.firstFrameMs / b.firstFrameMs);
        bareMiB.push_back(b.peakMiB);
    }

    // What the GL driver alone takes for its first drawing (shader compilation in software GL),
    // with the driver's shader cache as empty as the morning's below.
    std::string drawFile = (work / "bare_draw.json").string();
    fs::remove_all(work / "bare-draw");
    // The third argument is what makes the bare window time its first drawing. This run's peak
    // memory is reported too, apart from the baseline the goal uses.
    Run drawn = run({bareProgram, (work / "bare_stats.jsonl").string(), drawFile}, cache("bare-draw"),
                    (work / "bare_stats.jsonl").string(), log);
    // With exceptions off, an empty or broken file gives a discarded value, and the time falls
    // back to 0.
    Json bareDraw = Json::parse(slurp(drawFile), nullptr, false);
    double firstDrawMs = !bareDraw.is_discarded() ? bareDraw.value("first_draw_ms", 0.0) : 0.0;

    // --- a played morning, cold raster cache ----------------------------------------------------
    fs::remove_all(work / "morning");
    fs::remove_all(work / "morning-data");
    // With a sound device (a silent one), as a player has: decoded sound counts in its memory.
    auto withSound = cache("morning");
    withSound["SDL_AUDIODRIVER"] = "dummy";
    Run m = run(gameArgs(morning, (work / "morning-data").string()), withSound, stats, log);
    // Collects one scene's frames over the whole morning, so returning to a scene adds to the same
    // entry. The counter starts at 1000 so that frames seen before any "first" mark are not taken
    // for early ones.
    struct SceneFrames {
        std::vector<double> ms;
        double first = 0, worstEarly = 0;
        int firstRasterised = 0;
        int sinceFirst = 1000;
    };
    // The map sorts by name; this list keeps the order in which the scenes first appeared, for the
    // table.
    std::vector<std::string> order;
    std::map<std::string, SceneFrames> scenes;
    int over50 = 0, framesTotal = 0, rasterisedOnMain = 0;
    double worst = 0;
    std::string worstWhere;
    {
        std::istringstream in(slurp(stats));
        std::string line;
        while (std::getline(in, line)) {
            Json j = Json::parse(line, nullptr, false);
            // Passes over lines that are not frames, such as the startup line, which has no
            // "draw_ms", and frames without a scene name.
            if (j.is_discarded() || !j.contains("draw_ms") || j.value("scene", "").empty()) continue;
            std::string name = j["scene"];
            // Art preparation counts as frame time as well: 2 ms of logic, 3 of drawing and 1 of
            // preparing make 6.
            double ms = j.value("logic_ms", 0.0) + j.value("draw_ms", 0.0) + j.value("prepare_ms", 0.0);
            if (!scenes.count(name)) order.push_back(name);
            SceneFrames& s = scenes[name];
            s.ms.push_back(ms);
            ++framesTotal;
            if (ms > 50) ++over50;
            if (ms > worst) worst = ms, worstWhere = name + " tick " + std::to_string(j.value("tick", 0));
            int main = 0;
            // Counts only art made outside the workers, by rasterising or decoding, since that
            // work holds up the frame.
            if (j.contains("art"))
                for (auto& a : j["art"])
                    if (!a.value("worker", false) && (a["kind"] == "rasterised" || a["kind"] == "decoded")) ++main;
            rasterisedOnMain += main;
            // For a scene entered more than once, this keeps the slowest first frame but adds up
            // the rasterisations of all its first frames. Resetting the counter opens a new window
            // of 30 early frames.
            if (j.value("first", false)) {
                s.first = std::max(s.first, ms);
                s.firstRasterised += main;
                s.sinceFirst = 0;
            }
            // The frames while the scene fades in count as its start too.
            if (s.sinceFirst++ < 30) s.worstEarly = std::max(s.worstEarly, ms);
        }
    }

    // --- the 500-sprite workload ------------------------------------------------------------------
    std::string spritesOut = (work / "sprites.json").string();
    fs::remove(spritesOut);
    {
        pid_t pid = fork();
        if (pid == 0) {
            for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
            if (FILE* f = std::fopen(spritesOut.c_str(), "w")) dup2(fileno(f), 1);
            // Asks for 500 sprites and 600 measured frames; the workload's JSON line goes to the
            // file that now stands in for its standard output.
            execl(sprites.c_str(), sprites.c_str(), "500", "600", static_cast<char*>(nullptr));
            _exit(127);
        }
        int st = 0;
        // The status is not looked at: a workload that failed leaves no parsable line, which the
        // report notices below.
        waitpid(pid, &st, 0);
    }
    Json sj = Json::parse(slurp(spritesOut), nullptr, false);

    // --- the report ---------------------------------------------------------------------------------
    double bare = median(bareMs), bareMem = median(bareMiB);
    // Other work on the machine moves the absolute times: say how busy it was.
    std::string load = slurp("/proc/loadavg");
    // Keeps the first field, the one-minute average: "0.52 0.48 0.40" becomes "0.52".
    load = load.substr(0, load.find(' '));
    std::printf("Tiny Day against a bare SDL window: 1280x720, vsync off, display %s, %d paired runs, medians,\n"
                "load average %s on %u cores\n\n",
                std::getenv("DISPLAY"), runs, load.c_str(), std::thread::hardware_concurrency());
    std::printf("  %-46s %-40s %-18s %s\n", "", "measured", "goal", "");
    row("start to first menu frame, empty raster cache",
        fmt("%.1f ms vs bare %.1f ms = %.2fx", median(coldMs), bare, median(coldRatio)), "<= 1.5x", median(coldRatio) <= 1.5);
    row("start to first menu frame, warm raster cache",
        fmt("%.1f ms vs bare %.1f ms = %.2fx", median(warmMs), bare, median(warmRatio)), "<= 1.2x", median(warmRatio) <= 1.2);
    row("frames over 50 ms in the played morning", fmt("%.0f of %.0f (worst %.1f ms)", over50, framesTotal, worst),
        "0", over50 == 0);
    if (!worstWhere.empty()) std::printf("  %-46s %s\n", "  (worst frame)", worstWhere.c_str());
    std::printf("  %-46s %s\n", "  (the bare window's first drawing)",
                fmt("%.1f ms: the GL driver compiling its shaders (empty shader cache)", firstDrawMs).c_str());
    // This row is for information and has no goal, so it is passed as met.
    row("rasterisations on the main thread", fmt("%.0f", rasterisedOnMain), "-", true);
    // The goal limits the difference, not the total: 90 MiB against a bare 55 is +35 and passes.
    row("peak memory through the morning", fmt("%.1f MiB vs bare %.1f MiB = +%.1f MiB", m.peakMiB, bareMem, m.peakMiB - bareMem),
        "<= bare + 40 MiB", m.peakMiB - bareMem <= 40);
    std::printf("  %-46s %s\n", "  (the bare window after one textured drawing)",
                fmt("%.1f MiB: the GL driver's shader compiler paged in", drawn.peakMiB).c_str());
    if (m.exitCode != 0) std::printf("  the morning script failed (exit %d): see %s\n", m.exitCode, log.c_str());
    std::printf("\n  %-28s %8s %8s %8s %8s %8s %11s  %s\n", "scene (frame = logic+draw)", "first", "start", "p50", "p99",
                "max", "first rast.", "goals: first < 100 ms, p99 < 8.3 ms");
    for (const std::string& name : order) {
        const SceneFrames& s = scenes[name];
        double p99 = percentile(s.ms, 0.99);
        // All three conditions must hold: a 40 ms first frame still misses if it rasterised
        // anything on the main thread. The start, p50 and max columns are not judged.
        bool met = s.first < 100 && p99 < 8.3 && s.firstRasterised == 0;
        std::printf("  %-28s %8.2f %8.2f %8.2f %8.2f %8.2f %11d  %s\n", name.c_str(), s.first, s.worstEarly,
                    percentile(s.ms, 0.5), p99, *std::max_element(s.ms.begin(), s.ms.end()), s.firstRasterised,
                    met ? "met" : "NOT MET");
    }
    std::printf("  (first: the scene's first frame; start: its worst frame of the first 30, as it fades in)\n\n");
    // The key check also covers valid JSON without results. The frame rate is derived from the
    // median: 8 ms gives 125 fps.
    if (!sj.is_discarded() && sj.contains("p50_ms"))
        std::printf("  %-46s p50 %.2f ms, p99 %.2f ms, max %.2f ms over %d frames (%.0f fps at p50)\n",
                    "500 sprites with position tweens, 1280x720", sj["p50_ms"].get<double>(), sj["p99_ms"].get<double>(),
                    sj["max_ms"].get<double>(), sj["frames"].get<int>(), 1000.0 / sj["p50_ms"].get<double>());
    else
        std::printf("  500 sprites: the workload did not run\n");
    fs::remove_all(work);
    return 0;
}
