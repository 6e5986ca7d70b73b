// The grown-ups' corner, opened from the menu behind the grown-ups' gate: switches for the voice,
// the sound effects, the music and the other apps' icons (kept in the settings store and applied
// at once), the privacy note with a link to the full page, the credits, and "start over", which
// forgets the stored child, outfit and progress after a confirm.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class ParentsCorner : public Script {
public:
    TD_SCRIPT(ParentsCorner)
    void bind(Fields& f) override;
    void start() override;

    void Open();  // asks the gate, then shows the corner
    void Close();
    void ToggleVoice();
    void ToggleEffects();
    void ToggleMusic();
    void ToggleOtherApps();
    void PrivacyPage();
    void StartOver();         // shows the confirm card
    void ConfirmStartOver();  // forgets, then says so
    void CancelStartOver();

    // The settings keys that start over forgets.
    static const std::vector<std::string>& progressKeys();

    // Set with the scene.
    ObjRef corner;                   // the pop-up, hidden at start
    std::vector<ObjRef> menuButtons; // hidden while it shows
    ObjRef voiceSwitch, effectsSwitch, musicSwitch, appsSwitch;  // images that show the state
    SpriteAsset onSprite, offSprite;
    ObjRef confirmCard;
    ObjRef startedOverNote;          // shown once start over is done
    std::string privacyLink;

private:
    void show(bool visible);
    void refresh();
};

}  // namespace td
