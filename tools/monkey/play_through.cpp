#include "monkey/play_through.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "app/app.h"
#include "app/automation.h"
#include "platform/scene/files/scene_loader.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"

namespace td::monkey {

namespace {
constexpr int kGraceTicks = 45 * 60;  // how long a scene may take to move on once its script is done

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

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
    // Puts the scene back as it arrived: the day's statics as they were, the scene loaded afresh.
    auto putBack = [&] {
        for (auto& [name, value] : arrivedWith) Statics::set(name, value);
        std::string why;
        automation.load(segment, why);
        ticks(static_cast<int>(arrivedAge));
    };
    // A child shuts what it opened before it plays on: pop-ups' "no", "later" and "close".
    auto tidy = [&] {
        for (const char* path : {"PopUpCanvas/ExitPopBg/NoButton", "PopUpCanvas/RateUsPopUp/LaterButton",
                                 "PopUpCanvas/PrivacyPolicy/Panel/CloseButton", "Canvas/newGamePopUp/NoButton",
                                 "Canvas/ClearPopUp/No", "Canvas/PictureViewer/Close"})
            if (Object* b = automation.find(path); b && b->activeInHierarchy()) {
                std::string ignored;
                automation.press(path, ignored);
                ticks(30);
            }
    };

    auto arrive = [&](const std::string& scene) {
        segment = scene;
        firstNote.clear();
        lines.clear();
        arrivedWith.clear();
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
        stream.run(o.actions, r.counts);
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
