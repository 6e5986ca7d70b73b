// The automation script language: one command per line, '#' starts a comment.
//
//   wait SECONDS                  game ticks, 60 per second
//   down X Y | move X Y | up      primary touch at a world point of the scene's camera
//   tap X Y                       down, one tick, up
//   drag X1 Y1 X2 Y2 SECONDS      down, a move every tick along the line, up
//   press PATH                    click the UI button at that object path
//   key back
//   expect scene NAME | expect active PATH | expect inactive PATH
//   expect static Class.field VALUE | expect setting KEY VALUE | expect played CLIP
//   set static Class.field VALUE | set setting KEY VALUE
//   load SCENE                    a direct load, now
//   screenshot FILE | dump FILE
//
// A failed expect or a bad line stops the run with a message naming the line.
#pragma once
#include <string>

namespace td {

class App;
class Object;

class Automation {
public:
    explicit Automation(App& app) : app_(app) {}
    bool runFile(const std::string& path, std::string& error);
    // `source` names the script in messages.
    bool runText(const std::string& text, const std::string& source, std::string& error);

private:
    bool runLine(const std::string& line, std::string& error);
    Object* findObject(const std::string& path) const;
    App& app_;
    size_t playedMark_ = 0;
};

}  // namespace td
