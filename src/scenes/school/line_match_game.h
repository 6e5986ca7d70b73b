// Draw a line with a finger from a picture to its partner. The sources are Draggables that stay
// put (the line is drawn from them), the partners DropTargets of the finger; source i matches
// destination i. The plain game and the school-bag game share the rules; each adds its own start,
// vanishing and finishing steps.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class LineMatchGame : public DragDropScene {
public:
    void start() override;

    // --- set with the scene: parallel lists, source i matches destination i ---------------------
    std::vector<ObjRef> arrayOfSources;
    std::vector<ObjRef> arrayOfDestination;
    std::vector<Color> arrayOfColors;
    ObjRef myLineRenderer;
    ObjRef introTitle;

    int selectedIndex = -1;  // of the held source in the lists

protected:
    void bindLines(Fields& f);
    bool inBagScene() const;

    bool offers(Object& part) override;
    void onPickedUp(Object& source) override;
    void onDragged(Object& source) override;
    bool accepts(Object& source, Object& destination) override;
    void onDroppedOn(Object& source, Object& destination) override;
    void onReleased(Object& source) override;

    // What each game adds. Runs after the pair left the lists; `last` when no source is left.
    virtual void onMatch(Object& source, Object& destination, bool last) = 0;
    // Removes entry i of any extra parallel list.
    virtual void eraseExtra(size_t /*index*/) {}

private:
    void clearLine();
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
