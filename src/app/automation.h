// The automation: a script language that drives the game headless, and the same commands as C++
// calls, so the .tds runner and the game tests share one implementation. A script holds one
// command per line; '#' starts a comment.
//
//   wait SECONDS                  game ticks, 60 per second
//   down X Y | move X Y | up      primary touch at a world point of the scene's camera
//   tap X Y                       down, one tick, up
//   drag X1 Y1 X2 Y2 SECONDS      down, a move every tick along the line, up
//   press PATH                    click the UI button at that object path
//   key back                      also: key back down | key back up (held, let go)
//   expect scene NAME | expect active PATH | expect inactive PATH
//   expect static Class.field VALUE | expect setting KEY VALUE | expect played CLIP
//   set static Class.field VALUE | set setting KEY VALUE
//   load SCENE                    a direct load, now
//   screenshot FILE | dump FILE
//   let NAME VALUE                later lines say $NAME for VALUE (a runner's preset wins)
//   include FILE                  runs that script's lines here (a path from this script's folder)
//
// A failed expect or a bad line stops the run with a message naming the line.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/core/math.h"

namespace td {

class App;
class Object;

class Automation {
public:
    explicit Automation(App& app) : app_(app) {}

    // --- scripts ------------------------------------------------------------------------------
    bool runFile(const std::string& path, std::string& error);
    // Counts played clips afresh, then runs every line. `source` names the script in messages.
    bool runText(const std::string& text, const std::string& source, std::string& error);
    // One line of the language, without its comment and with its names put in.
    bool runLine(const std::string& line, std::string& error);
    // Gives $NAME a value that the script's own "let NAME" does not change (a table test's case).
    void preset(const std::string& name, const std::string& value);

    // A tool that steers a run (the monkey) sees each line after it ran, with its names put in.
    // Its answer decides whether the run goes on: a failed line stops it unless the tool says
    // go on. Without a watcher a run goes on while its lines succeed.
    struct LineDone {
        const std::string& source;
        int number;
        const std::string& line;
        bool ok;
        const std::string& error;
    };
    std::function<bool(const LineDone&)> onLine;
    // A run counts played clips from its start; a soak that watches the log grow turns this off.
    bool forgetPlayedAtStart = true;

    // The longest wait or drag one line may ask for, and the farthest point a touch may go.
    static constexpr float kMaxSeconds = 3600;
    static constexpr float kMaxCoordinate = 1e6f;
    // Scripts nest this deep at most, so a script that includes itself stops with a message.
    static constexpr int kMaxIncludeDepth = 16;

    // --- the commands -------------------------------------------------------------------------
    // Points are world units of the running scene's camera. Each touch command ends with a tick.
    void wait(float seconds);
    void down(Vec2 world);
    void move(Vec2 world);
    void up();
    void tap(Vec2 world);
    void drag(Vec2 from, Vec2 to, float seconds);
    void back();      // pressed and released
    void backDown();  // held until backUp()
    void backUp();
    // These fail with the reason in `error` when they cannot run.
    bool press(const std::string& path, std::string& error);
    bool load(const std::string& scene, std::string& error);
    bool screenshot(const std::string& file, std::string& error);
    bool dump(const std::string& file, std::string& error);
    bool setStatic(const std::string& key, const std::string& value, std::string& error);
    void setSetting(const std::string& key, int value);

    // --- expectations: false with what was found instead ----------------------------------------
    bool expectScene(const std::string& name, std::string& error) const;
    bool expectActive(const std::string& path, bool active, std::string& error) const;
    // Numbers compare to within 1e-4, so "0.5" matches a float static holding 0.5.
    bool expectStatic(const std::string& key, const std::string& value, std::string& error) const;
    bool expectSetting(const std::string& key, const std::string& value, std::string& error) const;
    bool expectPlayed(const std::string& clip, std::string& error) const;

    // Times `clip` was played since the script began (or since forgetPlayed()).
    int played(const std::string& clip) const;
    void forgetPlayed();
    // The object at `path` in the running scene, else among the kept objects; null when neither has it.
    Object* find(const std::string& path) const;

private:
    bool runLines(const std::string& text, const std::string& source, int depth, std::string& error);
    bool let(const std::string& rest, std::string& error);
    bool include(const std::string& file, int depth, std::string& error);
    bool expand(const std::string& line, std::string& out, std::string& error) const;

    App& app_;
    struct Name {
        std::string value;
        bool preset = false;
    };
    std::map<std::string, Name> names_;
    std::string folder_;  // of the script whose lines run now; includes are found from it
    int depth_ = 0;
};

}  // namespace td
