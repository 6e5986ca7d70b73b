// The resume scene: go on with the child and outfit of the last run, or, after a confirmation,
// start a new day. The card shows the stored child in the stored clothes, its buttons are pictures
// and its question is spoken, so a child who cannot read yet knows what each button does. Where
// each button leads is set on the buttons in the scene file.
#pragma once
#include <vector>

#include "platform/scene/script.h"

namespace td {

class SavedGameScene : public Script {
public:
    TD_SCRIPT(SavedGameScene)
    void bind(Fields& f) override;
    void start() override;  // shows the stored child and says the card's question

    // Restores the character and outfit from the settings store, bursts, and covers the screen.
    void Resume();
    // Swaps the main pop-up for the new-game confirmation, and back.
    void newGameButton();
    void NoButton();

    ObjRef mainPopUp;
    ObjRef newGamePopUp;  // hidden in the scene file
    ObjRef hit;
    AudioClip mainLine, newGameLine;       // each card's question, spoken as it shows
    std::vector<ObjRef> arrayOfCharacter;  // front views by child number, shown on the main card
    bool resuming = false;  // Resume was pressed: the day goes on, the new-day card stays shut

private:
    void showPreview(bool visible);
    Routine fadeOut();
    ObjRef preview_;  // the child on the main card
};

}  // namespace td
