// The child's bedroom, visited twice each morning: first to send the child off to the washroom,
// then to choose and pack the school bag and to walk to the wardrobe. The wardrobe's dressing
// stage runs here too when the room is entered in the middle of dressing (WardrobeScene).
#pragma once
#include <string>
#include <vector>

#include "platform/scene/statics.h"
#include "scenes/morning/wardrobe_scene.h"

namespace td {

class BedroomScene : public WardrobeScene {
public:
    TD_SCRIPT(BedroomScene)
    BedroomScene();
    void bind(Fields& f) override;
    void start() override;

    // The running bedroom, or null.
    static BedroomScene* instance();
    static inline Static<int> currentBagNumber{"BedroomScene.currentBagNumber"};
    static inline Static<bool> isBagPackDone{"BedroomScene.isBagPackDone"};
    static inline Static<bool> isClothesChangeSelected{"BedroomScene.isClothesChangeSelected"};

    // --- set with the scene --------------------------------------------------------------------
    ObjRef goToWashroomButton;
    ObjRef bagPackArea;
    std::vector<ObjRef> arrayOFBags;
    ObjRef bagSelectionButtons;
    std::vector<ObjRef> arrayOfStationaryItems;
    ObjRef cabinArea;
    AudioClip LetGoToWashroom;
    AudioClip bag_selection_sound;
    HintPath bagAreaHint;   // at the desk, where the bag choice starts
    HintPath bagHint;       // at the bag on show, once an arrow was used
    HintPath wardrobeHint;  // once the bag is packed

    // --- state ---------------------------------------------------------------------------------
    ObjRef selectedBagObject;
    bool isBagPackingSelected = false;
    bool isBagPackSelected = false;
    bool stopButtonTouch = false;  // the bag arrows are busy while a bag hops

    // --- operations ----------------------------------------------------------------------------
    void GoToWashroomScene();
    void MoveSelectedBagToLeft() { moveBag(-1); }
    void MoveSelectedBagToRight() { moveBag(1); }
    void showSceneView() override { closeWardrobe(-1.67f, 1.0f); }
    void BackFromBagMiniGame();
    void CheckAllSceneDone() override;

    static constexpr const char* kBagGameScene = "school_bag mini game";
    static constexpr const char* kDressUpScene = "DressUp";

protected:
    bool offers(Object& part) override;
    void onTapped(Object& target) override;
    void onDroppedOn(Object& item, Object& target) override;
    bool dressing() const override { return isBagPackDone && isClothesChangeSelected && !isCabinTaskDone; }
    void openCabinDoor() override { slideDoorOpen(1.0f); }
    bool swingsIn(Garment) const override { return true; }

private:
    bool isStationery(const Object& item) const;
    void startBagChoice();
    void moveBag(int step);
    void openBag();
    void packItem(Object& item);
    void walkToWardrobe();
    Routine walkToWashroom();
    Routine leaveFor(std::string sceneName);

    Busy arrows_;  // held while a bag hops; shown as stopButtonTouch
};

}  // namespace td
