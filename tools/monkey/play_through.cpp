#include "monkey/play_through.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "app/app.h"
#include "app/automation.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "services/gate/parental_gate.h"

namespace td::monkey {

namespace {
constexpr int kGraceTicks = 45 * 60;  // how long a scene may take to move on once its script is done

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The buttons that shut a card, by the names the scenes give them.
void closeButtons(Object& o, std::vector<std::string>& out) {
    if (!o.activeInHierarchy()) return;
    static const std::set<std::string> kNames = {"CloseButton", "Close", "NoButton", "No", "LaterButton"};
    if (o.button && o.button->interactable && kNames.count(o.name)) out.push_back(o.path());
    for (auto& c : o.children()) closeButtons(*c, out);
}

void visibleButtons(Object& o, std::vector<std::string>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.button && o.button->interactable) out.push_back(o.path());
    for (auto& c : o.children()) visibleButtons(*c, out);
}
}  // namespace

RunResult playThrough(const RunOptions& o) {
    RunResult r;
    AppOptions ao;
    ao.headless = true;
    ao.assets = o.assets;
    ao.dataDir = o.dataDir;
    ao.seed = o.seed;
    App app(ao);
    std::string error;
    if (!app.init(error)) {
        r.scriptError = true;
        r.error = error;
        return r;
    }
    Automation automation(app);
    for (auto& [name, value] : o.names) automation.preset(name, value);
    RandomStream stream(app, o.seed * 7919 + 1);
    stream.verbose = o.verbose;
    std::mt19937 lengths(static_cast<uint32_t>(o.seed));
    std::string segment;               // the scene the script plays now
    std::map<std::string, std::string> arrivedWith;  // every static as the scene arrived
    std::vector<std::string> lines;    // the script's lines since then
    std::string firstNote;
    bool loose = false;                // a stream has run: the script's checks are notes from here on
    auto now = [&] { return app.engine().scenes.currentName(); };
    // How long each scene has run, so a scene put back resumes its script as old as it arrived.
    uint64_t sceneStart = 0, arrivedAge = 0;
    auto changed = app.engine().scenes.onSceneChanged;
    app.engine().scenes.onSceneChanged = [&, changed](Scene& sc) {
        if (changed) changed(sc);
        sceneStart = app.engine().time.frameCount;
    };
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) app.tick();
        r.counts.ticks += n;
    };
    // Puts the scene back as it arrived: the statics and the settings as they were (the stream
    // may have chosen a child), the scene loaded afresh.
    std::map<std::string, int> storedWith;
    auto putBack = [&] {
        for (auto& [name, value] : arrivedWith) Statics::set(name, value);
        Settings& settings = app.engine().settings;
        if (settings.all() != storedWith) {
            settings.clear();
            for (auto& [key, value] : storedWith) settings.setInt(key, value);
        }
        std::string why;
        automation.load(segment, why);
        ticks(static_cast<int>(arrivedAge));
    };
    // A child shuts what it opened before it plays on: the grown-ups' gate (the Back key cancels
    // it), then any card's "no", "later" or "close".
    auto tidy = [&] {
        for (int pass = 0; pass < 3; ++pass) {
            if (ParentalGate* gate = ParentalGate::instance(); gate && gate->showing()) {
                if (o.verbose) std::fprintf(stderr, "monkey: tidy: the gate, with the Back key\n");
                automation.back();
                ticks(30);
            }
            std::vector<std::string> shut;
            if (Scene* sc = app.engine().scenes.current()) closeButtons(sc->root(), shut);
            if (shut.empty()) return;
            for (const std::string& path : shut) {
                std::string why;
                const bool pressed = automation.press(path, why);
                if (o.verbose) std::fprintf(stderr, "monkey: tidy: %s %s\n", path.c_str(), pressed ? "pressed" : why.c_str());
                ticks(30);
            }
        }
    };

    auto arrive = [&](const std::string& scene) {
        segment = scene;
        firstNote.clear();
        lines.clear();
        arrivedWith.clear();
        storedWith = app.engine().settings.all();
        for (const std::string& name : Statics::names()) {
            std::string v;
            // Object handles cannot be written back; the scenes find theirs again as they start.
            if (Statics::get(name, v) && Statics::set(name, v)) arrivedWith[name] = v;
        }
        arrivedAge = app.engine().time.frameCount - sceneStart;
        ++r.scenes;
        if (std::find(r.reached.begin(), r.reached.end(), scene) == r.reached.end()) r.reached.push_back(scene);
        if (o.verbose) std::fprintf(stderr, "monkey: arrived at %s\n", scene.c_str());
        const uint64_t arrivedStart = sceneStart;
        // Streams of every length up to the limit: a short one leaves a scene half done more often
        // than a long one, which tends to finish or leave it.
        stream.run(std::uniform_int_distribution<int>(1, std::max(1, o.actions))(lengths), r.counts);
        loose = true;
        // What the stream set going (a fade, a load) plays out before the script goes on.
        ticks(90);
        for (int i = 0; i < 300 && now() == "LoadingScene"; ++i) ticks(1);
        // Left, even if it came back: a scene loaded again may be in another part of its story.
        if (now() != scene || sceneStart != arrivedStart) {
            ++r.leftEarly;
            if (o.verbose) std::fprintf(stderr, "monkey: the stream took %s to %s\n", scene.c_str(), now().c_str());
            putBack();
        }
        tidy();
    };
    // The scene the script waits for has not come yet: give it time, and its next button a press.
    auto reach = [&](const std::string& scene) {
        for (int t = 0; t < kGraceTicks; ++t) {
            if (now() == scene) return true;
            if (t % 60 == 59 && now() == segment)
                if (Object* next = automation.find("Canvas/nextButton"); next && next->activeInHierarchy()) {
                    std::string ignored;
                    automation.press("Canvas/nextButton", ignored);
                }
            ticks(1);
        }
        return now() == scene;
    };
    // A child whose game will not go on tries what is showing: each button in turn, and the
    // scene's play-through again after each. "" when nothing helps; else what did.
    auto recover = [&](const std::string& scene) -> std::string {
        // First what came up after the stream (a card that waits its turn): shut it, play again.
        tidy();
        {
            std::string ignored;
            for (const std::string& line : lines) automation.runLine(line, ignored);
            if (reach(scene)) return "finished after shutting a card";
        }
        std::set<std::string> tried;
        for (int attempt = 0; attempt < 16 && now() == segment; ++attempt) {
            std::vector<std::string> buttons;
            if (Scene* sc = app.engine().scenes.current()) visibleButtons(sc->root(), buttons);
            auto untried = std::find_if(buttons.begin(), buttons.end(), [&](const std::string& b) { return !tried.count(b); });
            if (untried == buttons.end()) break;
            const std::string path = *untried;
            tried.insert(path);
            std::string ignored;
            const uint64_t before = sceneStart;
            automation.press(path, ignored);
            for (int i = 0; i < 180 && sceneStart == before; ++i) ticks(1);
            for (int i = 0; i < 300 && now() == "LoadingScene"; ++i) ticks(1);
            if (now() != segment) return "led to " + now() + " by " + path;
            // A retry that loads the scene again: its play-through starts as old as it arrived.
            if (sceneStart != before) {
                const uint64_t age = app.engine().time.frameCount - sceneStart;
                if (age < arrivedAge) ticks(static_cast<int>(arrivedAge - age));
            }
            for (const std::string& line : lines) automation.runLine(line, ignored);
            if (reach(scene)) return "finished after " + path;
        }
        return "";
    };
    // The same arrival again with no stream: does the play-through finish the scene then?
    auto replay = [&](const std::string& scene) {
        putBack();
        for (const std::string& line : lines) {
            std::string ignored;
            automation.runLine(line, ignored);
        }
        return reach(scene);
    };

    automation.onLine = [&](const Automation::LineDone& d) {
        if (r.scriptError) return false;
        const std::string& line = d.line;
        std::string scene;
        if (startsWith(line, "expect scene ")) scene = line.substr(13);
        else if (startsWith(line, "load ") && d.ok) scene = line.substr(5);
        const bool arrival = !scene.empty() && scene != "LoadingScene" && scene != segment;
        if (d.ok) {
            if (arrival) arrive(scene);
            else if (!startsWith(line, "include ")) lines.push_back(line);
            return true;
        }
        if (!loose) {
            r.scriptError = true;
            r.error = d.source + ":" + std::to_string(d.number) + ": " + line + ": " + d.error;
            return false;
        }
        if (!arrival) {
            ++r.notes;
            if (firstNote.empty())
                firstNote = d.source.substr(d.source.find_last_of('/') + 1) + ":" + std::to_string(d.number) + ": " + line + ": " + d.error;
            if (!startsWith(line, "include ")) lines.push_back(line);
            return true;
        }
        if (reach(scene)) {
            arrive(scene);
            return true;
        }
        const std::string was = segment, note = firstNote;
        if (!o.dumpStuck.empty()) app.writeState(o.dumpStuck);
        std::string helped = now() == was ? recover(scene) : "led to " + now();
        if (o.verbose)
            std::fprintf(stderr, "monkey: after its stream, %s did not lead to %s (first note: %s); %s\n", was.c_str(), scene.c_str(),
                         note.c_str(), helped.empty() ? "nothing helped" : helped.c_str());
        if (helped.rfind("finished", 0) == 0) {
            ++r.recovered;
            arrive(scene);
            return true;
        }
        // Back on the script's way: the same arrival again, with no stream.
        if (!replay(scene)) {
            r.scriptError = true;
            r.error = d.source + ":" + std::to_string(d.number) + ": " + line + ": the play-through does not reach it even without a stream";
            return false;
        }
        if (helped.empty()) r.stuck.push_back("scene " + was + ": waited for " + scene + ", still on it" + (note.empty() ? "" : " (first note: " + note + ")"));
        else ++r.strayed;
        arrive(scene);
        return true;
    };
    if (!automation.runFile(o.script, error) && !r.scriptError) {
        r.scriptError = true;
        r.error = error;
    }
    r.counts.ticks = static_cast<long>(app.engine().time.frameCount);
    return r;
}

}  // namespace td::monkey
