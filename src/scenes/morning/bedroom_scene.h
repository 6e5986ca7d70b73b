// The child's bedroom, visited twice each morning: first to send the child off to the washroom,
// then to choose and pack the school bag and to walk to the wardrobe. The wardrobe's dressing
// stage (door, garment carousels, dragging a garment onto the child) is shared with the dress-up
// scene, so it lives here once as WardrobeScene.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "interaction/legacy_drag_drop_scene.h"
#include "platform/tween/tween.h"
#include "platform/scene/statics.h"

namespace td {

class CharacterFrontManager;

// Garment kinds, in the order of arrayOfWorkDone.
enum class Garment { Shirt = 0, Tie = 1, Pent = 2, Shocks = 3, Shoes = 4 };
inline constexpr int kGarmentKinds = 5;

class WardrobeScene : public LegacyDragDropScene {
public:
    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacterFront, arrayOfCharacterSide;
    ObjRef cabinDoor;
    ObjRef characterArea;
    ObjRef buttonsArea;
    ObjRef text;
    ObjRef showSceneViewButton;
    std::vector<ObjRef> arrayOfShirts, arrayOfTies, arrayOfShocks, arrayOfShoes;
    std::vector<ObjRef> arrayOfShorts, arrayOfSkirts;
    AudioClip walkingSound;
    // The pants carousel's button for shorts and the one for skirts; only the child's shows.
    std::vector<ObjRef> arrayOfPentButtons;

    // --- state ---------------------------------------------------------------------------------
    ObjRef currentCharacterFront, currentCharacterSide;
    std::vector<ObjRef> arrayOfPent;  // the shorts or the skirts, by the chosen child
    ObjRef selectedShirt, selectedTie, selectedPent, selectedShocks, selectedShoes;
    int currentShirtNumber = 0, currentTieNumber = 0, currentPentNumber = 0, currentShocksNumber = 0,
        currentShoesNumber = 0;
    std::array<bool, kGarmentKinds> arrayOfWorkDone{};
    bool isCabinDoorOpen = false;
    bool isCabinTaskDone = false;

    // --- carousels (the buttons of buttonsArea) ------------------------------------------------
    void ShowNextShirt() { showNext(Garment::Shirt); }
    void ShowNextTie() { showNext(Garment::Tie); }
    void ShowNextPent() { showNext(Garment::Pent); }
    void ShowNextShocks() { showNext(Garment::Shocks); }
    void ShowNextShoes() { showNext(Garment::Shoes); }

    // The garment on show of a kind, its index, and its list.
    ObjRef& shown(Garment kind);
    int& shownNumber(Garment kind);
    std::vector<ObjRef>& listOf(Garment kind);
    bool allGarmentsOn() const;

protected:
    WardrobeScene();
    void bindWardrobeFields(Fields& f);
    // Garment samples on show, the pants list for the chosen child, and the chosen views.
    void setUpWardrobe();
    // Door, then garments: the touch-begin step of the dressing stage.
    void dressingTouch();
    // The shown garment `item` is, if any (false otherwise).
    bool garmentOf(const Object& item, Garment& kind);
    bool dropGarment(Object& item);
    void putOn(Object& garment);

    // What the two scenes do their own way.
    virtual void openCabinDoor() = 0;
    virtual bool swingsIn(Garment kind) const = 0;
    // Moves the camera to (x, y) and its size to `size` over 1 s; the returned tween is the size.
    TweenRef zoomTo(float x, float y, float size);
    // Whether the touch went down on a UI widget (a carousel button over a garment, a bag arrow).
    bool touchOnUi() const;

    void showNext(Garment kind);
    Garment heldGarment_ = Garment::Shirt;
};

class BedroomScene : public WardrobeScene {
public:
    TD_SCRIPT(BedroomScene)
    void bind(Fields& f) override;
    void start() override;
    void OnTouchBegin() override;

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

    // --- state ---------------------------------------------------------------------------------
    ObjRef selectedBagObject;
    bool isBagPackingSelected = false;
    bool isBagPackSelected = false;
    bool stopButtonTouch = false;

    // --- operations ----------------------------------------------------------------------------
    void GoToWashroomScene();
    void MoveSelectedBagToLeft() { moveBag(-1); }
    void MoveSelectedBagToRight() { moveBag(1); }
    void showSceneView();
    void BackFromBagMiniGame();
    void CheckAllSceneDone();

    static constexpr const char* kBagGameScene = "school_bag mini game";
    static constexpr const char* kDressUpScene = "DressUp";

protected:
    bool hintFor(const Object& item, Vec3& p1, float& angle, Vec3& p2) override;
    bool dropTest(Object& item) override;
    void successSequence(Object& item) override;
    void openCabinDoor() override;
    bool swingsIn(Garment) const override { return true; }

private:
    bool isStationery(const Object& item) const;
    void startBagChoice();
    void moveBag(int step);
    void openBag();
    void packItem(Object& item);
    void walkToWardrobe();
    void pointAtWardrobe();
    Routine walkToWashroom();
    Routine leaveFor(std::string sceneName);
};

}  // namespace td
