// The resume scene: go on with the child and outfit of the last run, or, after a confirmation,
// start a new day. Where each button leads is set on the buttons in the scene file.
#pragma once
#include "platform/scene/script.h"

namespace td {

class SavedGameScene : public Script {
public:
    TD_SCRIPT(SavedGameScene)
    void bind(Fields& f) override;
    void start() override;  // says the main card's question

    // Restores the character and outfit from the settings store, bursts, and covers the screen.
    void Resume();
    // Swaps the main pop-up for the new-game confirmation, and back.
    void newGameButton();
    void NoButton();

    ObjRef mainPopUp;
    ObjRef newGamePopUp;  // hidden in the scene file
    ObjRef hit;
    AudioClip mainLine, newGameLine;  // each card's words, spoken as it shows
    bool resuming = false;  // Resume was pressed: the day goes on, the new-day card stays shut

private:
    Routine fadeOut();
};

}  // namespace td
