// monkey: lets a seeded random child loose on the game. Each run plays one committed play-through
// script (tests/scripts/day/*.tds by default) and, on every scene it reaches, first does a stream
// of random touches, drags, holds, long presses, buttons, Back keys and waits; the script then has
// to finish the scene all the same. Every run is a process of its own, so a crash is caught and
// its seed printed with it.
//
//   monkey [--touches N] [--seeds N] [--first-seed N] [--actions N] [--jobs N] [--assets DIR]
//          [--verbose] [--dump FILE] [SCRIPT...]
//
// --touches goes on over the seeds until that many touches were made; --seeds runs that many
// seeds over every script. The exit code is 1 when any run crashed, hung or left a scene stuck.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/register.h"
#include "platform/engine.h"
#include "platform/scene/files/scene_loader.h"
#include "monkey/play_through.h"

namespace fs = std::filesystem;
using td::monkey::RunOptions;
using td::monkey::RunResult;

namespace {

constexpr int kRunSeconds = 900;  // a run still going after this long has hung

// A script, and the names it runs with.
struct Play {
    std::string script;
    std::vector<std::pair<std::string, std::string>> names;
    std::string label;
};

struct Job {
    Play play;
    uint64_t seed;
    pid_t pid = 0;
    int pipe = -1;
};

struct Totals {
    long runs = 0, touches = 0, backKeys = 0, ticks = 0, scenes = 0, leftEarly = 0, notes = 0, strayed = 0, recovered = 0;
    int crashes = 0, stuck = 0, hangs = 0, scriptErrors = 0;
    std::vector<std::string> failures;
    std::set<std::string> reached;
};

// The menu book's card of each dish whose breakfast the day script can play.
const std::map<std::string, int> kDishCards = {{"sandwich", 0}, {"omelet", 1}, {"donut", 2}, {"milkshake", 3}, {"fries", 4}, {"noodles", 5}};

// The child: one run, its result as one line on the pipe.
[[noreturn]] void child(const RunOptions& base, const Job& job, int out) {
    RunOptions o = base;
    o.script = job.play.script;
    o.names = job.play.names;
    o.seed = job.seed;
    o.dataDir = (fs::temp_directory_path() / ("tinyday-monkey-" + std::to_string(::getpid()))).string();
    alarm(kRunSeconds);
    if (!base.verbose) {  // the game's own lines would drown the report
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, 2);
    }
    RunResult r = td::monkey::playThrough(o);
    std::error_code ec;
    fs::remove_all(o.dataDir, ec);
    std::string text = std::to_string(r.counts.touches) + " " + std::to_string(r.counts.backKeys) + " " +
                       std::to_string(r.counts.ticks) + " " + std::to_string(r.scenes) + " " + std::to_string(r.leftEarly) + " " +
                       std::to_string(r.notes) + " " + std::to_string(r.strayed) + " " + std::to_string(r.recovered) + " " + (r.scriptError ? "error " + r.error : "ok") + "\n";
    for (const std::string& s : r.stuck) text += "stuck " + s + "\n";
    for (const std::string& s : r.reached) text += "reached " + s + "\n";
    ssize_t ignored = ::write(out, text.data(), text.size());
    (void)ignored;
    ::close(out);
    ::_exit(0);
}

void finish(Job& job, int status, Totals& t, bool verbose) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(job.pipe, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(job.pipe);
    ++t.runs;
    const std::string who = job.play.label + " seed " + std::to_string(job.seed);
    if (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0) || text.empty()) {
        const bool hang = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
        (hang ? t.hangs : t.crashes)++;
        t.failures.push_back(who + ": " + (hang ? "hung" : "crashed") +
                             (WIFSIGNALED(status) ? " (signal " + std::to_string(WTERMSIG(status)) + ")"
                                                  : " (exit " + std::to_string(WEXITSTATUS(status)) + ")"));
        return;
    }
    long touches = 0, back = 0, ticks = 0, scenes = 0, left = 0, notes = 0, strayed = 0, recovered = 0;
    char verdict[16] = {0};
    int used = 0;
    std::sscanf(text.c_str(), "%ld %ld %ld %ld %ld %ld %ld %ld %15s %n", &touches, &back, &ticks, &scenes, &left, &notes, &strayed,
                &recovered, verdict, &used);
    // The verdict's detail, then one line per stuck scene and per scene reached.
    const size_t eol = text.find('\n');
    std::string detail = used > 0 && static_cast<size_t>(used) <= eol ? text.substr(static_cast<size_t>(used), eol - static_cast<size_t>(used)) : "";
    const std::string rest = eol == std::string::npos ? "" : text.substr(eol);
    t.touches += touches;
    t.backKeys += back;
    t.ticks += ticks;
    t.scenes += scenes;
    t.leftEarly += left;
    t.notes += notes;
    t.strayed += strayed;
    t.recovered += recovered;
    if (std::string(verdict) == "error") {
        ++t.scriptErrors;
        t.failures.push_back(who + ": the play-through fails with no stream to blame: " + detail);
    }
    for (size_t at = rest.find("\nreached "); at != std::string::npos; at = rest.find("\nreached ", at + 1))
        t.reached.insert(rest.substr(at + 9, rest.find('\n', at + 1) - at - 9));
    for (size_t at = rest.find("\nstuck "); at != std::string::npos; at = rest.find("\nstuck ", at + 1)) {
        ++t.stuck;
        t.failures.push_back(who + ": stuck: " + rest.substr(at + 7, rest.find('\n', at + 1) - at - 7));
    }
    if (verbose) std::fprintf(stderr, "%s: %ld touches, %ld scenes, %s %s\n", who.c_str(), touches, scenes, verdict, detail.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions base;
    long wantTouches = 0;
    long seeds = 0;
    uint64_t firstSeed = 1;
    int jobs = 1;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "monkey: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--touches") wantTouches = std::atol(next().c_str());
        else if (a == "--seeds") seeds = std::atol(next().c_str());
        else if (a == "--first-seed") firstSeed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--actions") base.actions = std::atoi(next().c_str());
        else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--assets") base.assets = next();
        else if (a == "--verbose") base.verbose = true;
        else if (a == "--dump") base.dumpStuck = next();
        else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "monkey: unknown option %s\n", a.c_str());
            return 2;
        } else scripts.push_back(a);
    }
    std::vector<Play> plays;
    for (const std::string& s : scripts) plays.push_back({s, {}, fs::path(s).filename().string()});
    if (plays.empty()) {
        // Every committed play-through, and the whole day once more for each other dish there is.
        const fs::path day = fs::path(TD_SOURCE_DIR) / "tests/scripts/day";
        for (auto& e : fs::directory_iterator(day))
            if (e.path().extension() == ".tds") scripts.push_back(e.path().string());
        std::sort(scripts.begin(), scripts.end());
        for (const std::string& s : scripts) plays.push_back({s, {}, fs::path(s).filename().string()});
        for (auto& [dish, card] : kDishCards)
            if (dish != "sandwich" && fs::exists(day / "parts" / ("dish_" + dish + ".tds")))
                plays.push_back({(day / "whole_day.tds").string(), {{"dish", dish}, {"card", std::to_string(card)}}, "whole_day.tds with " + dish});
    }
    if (seeds <= 0 && wantTouches <= 0) seeds = 1;
    td::registerGame();

    Totals t;
    std::vector<Job> running;
    uint64_t seed = firstSeed;
    size_t nextScript = 0;
    long started = 0;
    const long runs = seeds > 0 ? seeds * static_cast<long>(plays.size()) : -1;
    const auto began = std::chrono::steady_clock::now();
    auto more = [&] { return runs >= 0 ? started < runs : t.touches < wantTouches; };
    while (more() || !running.empty()) {
        while (more() && static_cast<int>(running.size()) < jobs) {
            Job job{plays[nextScript], seed};
            if (++nextScript == plays.size()) {
                nextScript = 0;
                ++seed;
            }
            int fds[2];
            if (::pipe(fds) != 0) return 2;
            std::fflush(nullptr);
            job.pid = ::fork();
            if (job.pid == 0) {
                ::close(fds[0]);
                child(base, job, fds[1]);
            }
            ::close(fds[1]);
            job.pipe = fds[0];
            running.push_back(job);
            ++started;
        }
        int status = 0;
        pid_t done = ::wait(&status);
        auto it = std::find_if(running.begin(), running.end(), [&](const Job& j) { return j.pid == done; });
        if (it == running.end()) continue;
        finish(*it, status, t, base.verbose);
        running.erase(it);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("monkey: %ld runs over %zu play-throughs, seeds %llu to %llu, up to %d actions a scene\n", t.runs, plays.size(),
                static_cast<unsigned long long>(firstSeed), static_cast<unsigned long long>(seed - (nextScript == 0 ? 1 : 0)),
                base.actions);
    std::printf("monkey: %ld touches, %ld Back keys, %ld scenes; %ld streams left their scene, %ld led elsewhere, %ld needed a button "
                "pressed to go on, %ld checks turned to notes\n",
                t.touches, t.backKeys, t.scenes, t.leftEarly, t.strayed, t.recovered, t.notes);
    std::printf("monkey: %.1f hours of game time in %.0f s; %d crashes, %d hangs, %d stuck scenes, %d script errors\n",
                static_cast<double>(t.ticks) / 60.0 / 3600.0, secs, t.crashes, t.hangs, t.stuck, t.scriptErrors);
    // Which scenes of the index no play-through reached (no stream ran on them).
    std::vector<std::string> missed;
    {
        td::Engine engine;
        engine.assets.setRoot(base.assets.empty() ? td::Assets::findBesideExecutable() : base.assets);
        td::SceneLoader loader(engine.assets);
        std::string error;
        if (loader.loadIndex(error))
            for (const std::string& s : loader.sceneNames())
                if (!t.reached.count(s) && s != "LoadingScene") missed.push_back(s);
    }
    std::printf("monkey: streams ran on %zu scenes; not reached: %s\n", t.reached.size(), missed.empty() ? "none" : "");
    for (const std::string& s : missed) std::printf("monkey:   %s\n", s.c_str());
    for (const std::string& f : t.failures) std::printf("monkey: FAIL %s\n", f.c_str());
    return t.crashes + t.hangs + t.stuck + t.scriptErrors ? 1 : 0;
}
