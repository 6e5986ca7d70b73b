// The canteen counter: the child stands at it, the menu book pulses, a tap opens the menu and the
// child picks one of three foods, which is served on a plate; the next button goes back to the
// hall to eat it.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class CanteenSideViewScene : public DragDropScene {
public:
    TD_SCRIPT(CanteenSideViewScene)
    void bind(Fields& f) override;
    void start() override;

    // Bound to the menu's food buttons with their index; the first choice is the one.
    void SetEatableAt(int i);

    // The chosen food, by index into both scenes' lists of foods.
    static inline Static<int> selectedEatableNumber{"CanteenSideViewScene.selectedEatableNumber"};

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersSide;
    ObjRef menuBook;
    ObjRef endPlate;
    std::vector<ObjRef> arrayOfItemsInPlate;  // inactive at start
    ObjRef MenuItemObject;                    // the opened menu: images and the food buttons
    std::vector<AudioClip> sound_lines;       // [0] when the menu opens
    std::vector<AudioClip> foodLines;         // optional: each food's name, said when it is chosen

    // --- state ---------------------------------------------------------------------------------
    ObjRef currentCharacterSide;
    bool isMenuBookOpened = false;
    bool chosen = false;

    static constexpr float kPulseSeconds = 0.5f;

protected:
    bool offers(Object& o) override;
    void onTapped(Object& target) override;

private:
    std::vector<Object*> menuImages() const;
};

}  // namespace td
