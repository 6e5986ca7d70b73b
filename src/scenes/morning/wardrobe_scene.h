// The wardrobe's dressing stage, which the bedroom and the dress-up corner share: tap the door, cycle
// the garment samples with the carousel buttons, drag one of each kind onto the child, close the
// wardrobe. The garments and the door are declared in prefabs/wardrobe.json; the child's body is
// the drop target `characterArea`.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "interaction/drag_drop_scene.h"

namespace td {

// Garment kinds, in the order of arrayOfWorkDone.
enum class Garment { Shirt = 0, Tie = 1, Pent = 2, Shocks = 3, Shoes = 4 };
inline constexpr int kGarmentKinds = 5;

class WardrobeScene : public DragDropScene {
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

    // --- operations (the buttons) --------------------------------------------------------------
    void ShowNextShirt() { showNext(Garment::Shirt); }
    void ShowNextTie() { showNext(Garment::Tie); }
    void ShowNextPent() { showNext(Garment::Pent); }
    void ShowNextShocks() { showNext(Garment::Shocks); }
    void ShowNextShoes() { showNext(Garment::Shoes); }
    virtual void showSceneView() = 0;
    virtual void CheckAllSceneDone() = 0;

    // The garment on show of a kind, its index, and its list.
    ObjRef& shown(Garment kind);
    int& shownNumber(Garment kind);
    std::vector<ObjRef>& listOf(Garment kind);
    bool allGarmentsOn() const;

protected:
    void bindWardrobe(Fields& f);
    // Garment samples on show, the pants list for the chosen child, and the chosen views.
    void setUpWardrobe();

    // Whether the door and the garments answer now (each scene has its own stages around them).
    virtual bool dressing() const = 0;
    // What the two scenes do their own way once the door is tapped.
    virtual void openCabinDoor() = 0;
    virtual bool swingsIn(Garment kind) const = 0;

    bool offers(Object& part) override;
    void onTapped(Object& target) override;
    bool accepts(Object& item, Object& target) override;
    void onDroppedOn(Object& item, Object& target) override;

    // The shown garment `item` is, if any.
    bool garmentOf(const Object& item, Garment& kind);
    // Slides the door open; then the carousels and the caption show and `opened` runs.
    void slideDoorOpen(float seconds, std::function<void()> opened = {});
    // Ends the dressing: door shut to local x `doorX` over `seconds`, the view back, then the
    // completion check.
    void closeWardrobe(float doorX, float seconds);
    // The camera to (x, y) and its size to `size`, both over 1 s.
    Sequence zoomTo(float x, float y, float size);

    static void setActive(const ObjRef& o, bool on);
    static void playState(const ObjRef& o, const char* state);

private:
    void showNext(Garment kind);
    void wear(Garment kind);
};

}  // namespace td
