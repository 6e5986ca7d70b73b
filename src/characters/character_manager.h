// The chosen child and outfit, shared by every scene that shows the character, and the outfit
// managers that dress one view (front, side, back) of a character from them.
#pragma once
#include <vector>

#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

// Holds only the outfit numbers (-1: nothing of that kind chosen yet).
class CharacterManager : public Script {
public:
    TD_SCRIPT(CharacterManager)
    static inline Static<int> selectedShirtNumber{"CharacterManager.selectedShirtNumber", -1};
    static inline Static<int> selectedTieNumber{"CharacterManager.selectedTieNumber", -1};
    static inline Static<int> selectedShortNumber{"CharacterManager.selectedShortNumber", -1};   // shorts or skirt
    static inline Static<int> selectedShokesNumber{"CharacterManager.selectedShokesNumber", -1};  // socks
    static inline Static<int> selectedShoesNumber{"CharacterManager.selectedShoesNumber", -1};
};

// One garment number per kind, -1 where a view keeps the piece it is built with.
struct Outfit {
    int shirt = -1, tie = -1, bottom = -1, socks = -1, shoes = -1;
    // The outfit of the day so far (CharacterManager's numbers).
    static Outfit chosen();
    bool operator==(const Outfit&) const = default;
};

// The slots every dressed view shares; views differ in which slots they have.
class OutfitManager : public Script {
public:
    void start() override { ApplyOutfit(); }
    // Puts the current outfit numbers onto this view, slot group by slot group.
    void ApplyOutfit() { ApplyOutfit(Outfit::chosen()); }
    // Puts the given outfit on instead (a preview of a stored day, before it is restored).
    void ApplyOutfit(const Outfit& outfit);

protected:
    virtual bool hasCollar() const { return true; }
    virtual bool hasTie() const { return true; }
    virtual void applyShirt(int i);
    void applyTie(int i);
    virtual void applyBottom(int i);
    void applySocks(int i);
    void applyShoes(int i);
    void bindShirtAndFeet(Fields& f);

public:
    ObjRef shirtCollar, shirtFront, shirtLeftShoulder, shirtRightShoulder;
    std::vector<SpriteAsset> arrayOfShirtCollar, arrayOfShirtFront, arrayOfShirtLeftShoulder, arrayOfShirtRightShoulder;
    ObjRef tiePlace;
    std::vector<SpriteAsset> arrayOfTieTextures;
    ObjRef shortPlace;
    std::vector<SpriteAsset> arrayOfShorts;
    ObjRef leftShokesPlace, rightShokesPlace;
    std::vector<SpriteAsset> arrayOfLeftShokes, arrayOfRightShokes;
    ObjRef leftShoesPlace, rightShoesPlace;
    std::vector<SpriteAsset> arrayOfLeftShoes, arrayOfRightShoes;
};

class CharacterFrontManager : public OutfitManager {
public:
    TD_SCRIPT(CharacterFrontManager)
    void bind(Fields& f) override;
    // Store the garment number and put it on this view at once (the caller writes the setting).
    void ChangeDressTo(int indexToChangeWith);
    void ChangeTieTo(int indexToChangeWith);
    void ChangeShortsTo(int indexToChangeWith);
    void ChangeShocksTo(int indexToChangeWith);
    void ChangeShoesTo(int indexToChangeWith);
};

class CharacterSideManager : public OutfitManager {
public:
    TD_SCRIPT(CharacterSideManager)
    void bind(Fields& f) override;
    ObjRef shortFrontPlace, shortBackPlace;
    std::vector<SpriteAsset> arrayOfShortFronts, arrayOfShortBacks;

protected:
    void applyBottom(int i) override;
};

class CharacterBackManager : public OutfitManager {
public:
    TD_SCRIPT(CharacterBackManager)
    void bind(Fields& f) override;

protected:
    bool hasCollar() const override { return false; }
    bool hasTie() const override { return false; }
};

}  // namespace td
