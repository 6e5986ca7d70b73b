// The bath. A tray of tools slides along one slot at a time: the shampoo pours itself over the head,
// a tap on the head lathers it, the soap is rubbed over the feet, the shower rinses every bit of
// lather off and wets the whole body, and a tap on the towel ends the bath. The scene file declares
// the tools as tap targets (the soap comes up through its stand), the soap and shower as
// Draggables, and the lather patches and drop places as rub areas: one for the soap, one for the
// shower. This holds the order of the tools and what each success does.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

class BathroomScene : public DragDropScene {
public:
    TD_SCRIPT(BathroomScene)
    void bind(Fields& f) override;
    void start() override;

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacters;
    // In the order of use: "BubbleBottle", "HeadPlace", "SoapStand", "Shower", "Towel". Each
    // tool leaves the list once used, so the first entry is always the current tool.
    std::vector<ObjRef> arrayOfTools;
    ObjRef parentOfTools;  // the tray; its tools sit 5 units apart
    std::vector<ObjRef> arrayOfShampooBubbles_Head;
    std::vector<ObjRef> arrayOfShampooBubbles_Foot;
    std::vector<ObjRef> arrayOfShampooBubblesTemp;  // full lather the shower must rinse
    std::vector<ObjRef> arrayOfindiTemp;            // rinse hints for "bubble (0)" and "bubble (1)"
    ObjRef FootObject;
    Color BlackFootColor;
    // Optional: the feet's colour per child, so one pair of drawn feet fits every skin.
    std::vector<Color> arrayOfFootColors;
    ObjRef handIndicator;  // the hand that rubs the head
    std::vector<ObjRef> arrayOfWaterDrops;
    AudioClip bubbleSound, ShowerSound;
    std::vector<AudioClip> sounds_lines;  // [0] hello, [1] all rinsed
    HintPath headHint;    // after the pour, at the head
    Vec3 bottleOverHead;  // where the bottle pours, local to the tray

    // --- progress ------------------------------------------------------------------------------
    ObjRef currentCharacter;
    std::vector<ObjRef> arrayOfWaterDropsTemp;  // drops already shown
    bool facewashDone = false;  // shampoo poured
    bool headwork = false;      // head lathered
    bool legWashDone = false;   // feet lathered
    bool ShowerDone = false;    // rinsed and wet all over

    static constexpr float kToolSpacing = 5.0f;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& tool) override;
    void onPickedUp(Object& item) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;

private:
    Object* firstTool() const;
    void pourShampoo(Object& bottle);
    void bathDone();
    void pulse(Object& tool);
    void feetLathered(Object& soap);
    void rinsed(Object& shower, Object& spot);
    void rinseEnds(Object& shower, bool withLine);
    void advanceTray();
    void slideTray();
    void useUp(Object* tool);
    void showRinseHints(bool on);
    Routine headLather();

    std::vector<ObjRef> usedTools_;  // taken off the list, to fade as the tray carries them away
};

}  // namespace td
