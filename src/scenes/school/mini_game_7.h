// Picture cards, a free-play game of the library. A tap on a card dims the room, a light burst
// turns behind a pop-up, and the card's two pictures appear while its sound plays; a few seconds
// later the pop-up closes by itself and another card can be chosen.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class MiniGame_7 : public DragDropScene {
public:
    TD_SCRIPT(MiniGame_7)
    void bind(Fields& f) override;
    void start() override;

    // Bound to card button x: opens card x, unless a card is open already.
    void OpenPanelAt(int x);

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfButtons;
    // One per card, inactive at start: a sound source (its clip is the card's sound) and two UI
    // images as first and second child, clear at start.
    std::vector<ObjRef> arrayOfPanels;
    ObjRef popUp;         // scale 0 at start
    ObjRef blackTexture;  // full-screen dimmer, clear black at start
    ObjRef whiteShine;    // a light burst behind the pop-up, clear at start
    ObjRef introTitle;
    AudioClip introLine;  // optional: said as the game opens

    // --- state ---------------------------------------------------------------------------------
    int openPanel = -1;  // the card on show, -1 when none

    static constexpr float kTitleFirstY = 0.24f;
    static constexpr float kTitleSecondY = 3.22f;
    static constexpr float kOpenSeconds = 1.0f;
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr float kSecondImageDelay = 0.5f;
    static constexpr float kSpinSeconds = 2.0f;  // one full turn of the shine

private:
    void setButtonsInteractable(bool on);
    void showPictures(Object& panel);
    void closed(Object& panel);
    void keepShineTurning();

    TweenRef spin_;
};

}  // namespace td
