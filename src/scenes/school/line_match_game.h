// Draw a line with a finger from a picture to its partner. The plain game and the school-bag game
// share the cycle; each adds its own start, vanishing and finishing steps.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/script.h"

namespace td {

class LineMatchGame : public Script {
public:
    void start() override;
    void touch() override;

    // --- set with the scene: parallel lists, source i matches destination i ---------------------
    std::vector<ObjRef> arrayOfSources;
    std::vector<ObjRef> arrayOfDestination;
    std::vector<Color> arrayOfColors;
    ObjRef myLineRenderer;
    ObjRef hitPS;
    ObjRef introTitle;
    ObjRef nextButton;

    // --- state ---------------------------------------------------------------------------------
    ObjRef myCamera;
    ObjRef selectedItem;
    int selectedIndex = -1;
    bool stop = false;
    Vec3 location;

protected:
    void bindCommon(Fields& f);
    Vec3 fingerWorld() const;
    void clearLine();
    void burstAt(const Object& o);
    // What each game adds.
    virtual void onPickUp(int /*index*/) {}
    // Runs after the pair left the lists; `last` when no source is left.
    virtual void onMatch(Object& source, Object& destination, bool last) = 0;
    // Removes entry i of any extra parallel list.
    virtual void eraseExtra(int /*index*/) {}

private:
    void OnTouchBegin();
    void OnTouchMoved();
    void OnTouchEnded();
};

// The plain line-matching game.
class MiniGame_6 : public LineMatchGame {
public:
    TD_SCRIPT(MiniGame_6)
    void bind(Fields& f) override;

protected:
    void onMatch(Object& source, Object& destination, bool last) override;
};

}  // namespace td
