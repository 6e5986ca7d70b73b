// The exit question, opened by the Back key (or the menu's exit button). It sits in the menu, but
// its menu buttons are optional so the same pop-up fits a scene without them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class ExitPopUp : public Script {
public:
    TD_SCRIPT(ExitPopUp)
    void bind(Fields& f) override;
    void start() override;
    void update() override;

    void YesButton();  // quits the game
    void NoButton();   // back to where the child was
    // Opens the pop-up as the Back key does: not while it, the privacy pop-up, another listed
    // pop-up or the grown-ups' gate shows.
    void OpenExitPopUp();

    ObjRef ExitPopBg;
    ObjRef playOfMainPage, rateOfMainPage, ppOfMainPage, moreGame, exitOfMainPage;
    ObjRef blackTexture;
    ObjRef ppp;
    ObjRef buttonAudioSource;
    AudioClip buttonClickSound;
    ObjRef IconCanvas;  // found at start
    std::vector<ObjRef> otherPopUps;  // while one of these shows (the parents' corner), Back leaves it be
    AudioClip question;               // spoken as it opens

private:
    void click();
    void showMenuButtons(bool visible);
    uint64_t closedOnFrame_ = 0;  // a No closes it for the rest of that tick, even with Back still held
};

}  // namespace td
