/*
 * Dresses one view of a character by swapping sprite images according to garment numbers. At
 * start() a view reads the shared numbers through Outfit::chosen, and ApplyOutfit sends each
 * number to its slot group, where wear does the actual swap. The front view's Change methods write
 * a shared number and dress that view at once; other views pick it up when they next apply the
 * chosen outfit. Views differ through hasCollar, hasTie and the virtual applyBottom.
 */
#include "characters/character_manager.h"

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace td {


namespace {

// Swaps the piece's image for entry i of its list. A number the list does not have is reported
// and leaves the piece as it is: an outfit saved by another version must not crash the scene.
void wear(const ObjRef& place, const std::vector<SpriteAsset>& list, int i, bool enable, const char* slot) {
    // An empty slot or an object without a sprite is skipped without a log line, so a view may
    // leave slots unfilled.
    Object* o = place.get();
    if (!o || !o->sprite) return;
    // A list of 4 images accepts 0 to 3. The sign is tested before the cast below, which would
    // turn a negative number into a huge index.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        log::warn(std::string("outfit: no garment ") + std::to_string(i) + " for " + slot + " on " + o->path());
        return;
    }
    o->sprite->image = list[static_cast<size_t>(i)].path;
    // This can only switch a piece on. With enable false the piece keeps its visibility, shown or
    // hidden.
    if (enable) o->sprite->enabled = true;
}

}  // namespace

// The same hasCollar and hasTie answers steer binding here and dressing later, so a view without a
// collar or tie neither binds those fields nor touches them.
void OutfitManager::bindShirtAndFeet(Fields& f) {
    if (hasCollar()) f.field("shirtCollar", shirtCollar).field("arrayOfShirtCollar", arrayOfShirtCollar);
    f.field("shirtFront", shirtFront)
        .field("shirtLeftShoulder", shirtLeftShoulder)
        .field("shirtRightShoulder", shirtRightShoulder)
        .field("arrayOfShirtFront", arrayOfShirtFront)
        .field("arrayOfShirtLeftShoulder", arrayOfShirtLeftShoulder)
        .field("arrayOfShirtRightShoulder", arrayOfShirtRightShoulder);
    if (hasTie()) f.field("tiePlace", tiePlace).field("arrayOfTieTextures", arrayOfTieTextures);
    f.field("leftShokesPlace", leftShokesPlace)
        .field("rightShokesPlace", rightShokesPlace)
        .field("arrayOfLeftShokes", arrayOfLeftShokes)
        .field("arrayOfRightShokes", arrayOfRightShokes)
        .field("leftShoesPlace", leftShoesPlace)
        .field("rightShoesPlace", rightShoesPlace)
        .field("arrayOfLeftShoes", arrayOfLeftShoes)
        .field("arrayOfRightShoes", arrayOfRightShoes);
}

// The values fill Outfit by position, so their order must stay shirt, tie, bottom, socks, shoes.
// The result is a snapshot: later choices do not change it.
Outfit Outfit::chosen() {
    return {CharacterManager::selectedShirtNumber, CharacterManager::selectedTieNumber, CharacterManager::selectedShortNumber,
            CharacterManager::selectedShokesNumber, CharacterManager::selectedShoesNumber};
}

// A -1 leaves that group alone. For {2, -1, 0, -1, 1} the shirt gets image 2, the bottom image 0
// and the shoes image 1, while tie and socks stay as they are. Other negative numbers go on to
// wear, which logs and refuses them.
void OutfitManager::ApplyOutfit(const Outfit& o) {
    if (o.shirt != -1) applyShirt(o.shirt);
    if (hasTie() && o.tie != -1) applyTie(o.tie);
    if (o.bottom != -1) applyBottom(o.bottom);
    if (o.socks != -1) applySocks(o.socks);
    if (o.shoes != -1) applyShoes(o.shoes);
}

// One number indexes all the shirt lists, so entry i of each must belong to the same shirt. Each
// slot checks its own list: one too short is logged and skipped while the others still change.
void OutfitManager::applyShirt(int i) {
    if (hasCollar()) wear(shirtCollar, arrayOfShirtCollar, i, true, "shirtCollar");
    wear(shirtFront, arrayOfShirtFront, i, false, "shirtFront");
    wear(shirtLeftShoulder, arrayOfShirtLeftShoulder, i, false, "shirtLeftShoulder");
    wear(shirtRightShoulder, arrayOfShirtRightShoulder, i, false, "shirtRightShoulder");
}

// There is no hasTie check here; ApplyOutfit makes it before calling.
void OutfitManager::applyTie(int i) { wear(tiePlace, arrayOfTieTextures, i, true, "tiePlace"); }

void OutfitManager::applyBottom(int i) {
    // The drawing order is set before the image and does not depend on the number being in the
    // list.
    if (Object* o = shortPlace.get(); o && o->sprite) o->sprite->order = 5;
    wear(shortPlace, arrayOfShorts, i, false, "shortPlace");
}

void OutfitManager::applySocks(int i) {
    wear(leftShokesPlace, arrayOfLeftShokes, i, true, "leftShokesPlace");
    wear(rightShokesPlace, arrayOfRightShokes, i, true, "rightShokesPlace");
}

void OutfitManager::applyShoes(int i) {
    wear(leftShoesPlace, arrayOfLeftShoes, i, true, "leftShoesPlace");
    wear(rightShoesPlace, arrayOfRightShoes, i, true, "rightShoesPlace");
}

// --- front -----------------------------------------------------------------------------------
void CharacterFrontManager::bind(Fields& f) {
    bindShirtAndFeet(f);
    f.field("shortPlace", shortPlace).field("arrayOfShorts", arrayOfShorts);
    // Arguments arrive as text, and atoi gives 0 for text that does not start with a number, which
    // means the first garment.
    f.methodWithArg("ChangeDressTo", [this](const std::string& a) { ChangeDressTo(std::atoi(a.c_str())); });
    f.methodWithArg("ChangeTieTo", [this](const std::string& a) { ChangeTieTo(std::atoi(a.c_str())); });
    f.methodWithArg("ChangeShortsTo", [this](const std::string& a) { ChangeShortsTo(std::atoi(a.c_str())); });
    f.methodWithArg("ChangeShocksTo", [this](const std::string& a) { ChangeShocksTo(std::atoi(a.c_str())); });
    f.methodWithArg("ChangeShoesTo", [this](const std::string& a) { ChangeShoesTo(std::atoi(a.c_str())); });
}

// The shared number is stored first, so a view that starts later wears the same shirt; the four
// methods below work alike.
void CharacterFrontManager::ChangeDressTo(int i) {
    CharacterManager::selectedShirtNumber = i;
    applyShirt(i);
}
void CharacterFrontManager::ChangeTieTo(int i) {
    CharacterManager::selectedTieNumber = i;
    applyTie(i);
}
void CharacterFrontManager::ChangeShortsTo(int i) {
    CharacterManager::selectedShortNumber = i;
    applyBottom(i);
}
void CharacterFrontManager::ChangeShocksTo(int i) {
    CharacterManager::selectedShokesNumber = i;
    applySocks(i);
}
void CharacterFrontManager::ChangeShoesTo(int i) {
    CharacterManager::selectedShoesNumber = i;
    applyShoes(i);
}

// --- side: the bottom is two pieces that change together -----------------------------------
void CharacterSideManager::bind(Fields& f) {
    bindShirtAndFeet(f);
    // The bottom of this view lives in these two pieces, so the inherited shortPlace is not bound.
    f.field("shortFrontPlace", shortFrontPlace)
        .field("shortBackPlace", shortBackPlace)
        .field("arrayOfShortFronts", arrayOfShortFronts)
        .field("arrayOfShortBacks", arrayOfShortBacks);
}

// Reached through ApplyOutfit's virtual call. Both lists take the same number and must run in
// parallel; only the front piece is given order 5, the back one keeps its own.
void CharacterSideManager::applyBottom(int i) {
    if (Object* o = shortFrontPlace.get(); o && o->sprite) o->sprite->order = 5;
    wear(shortFrontPlace, arrayOfShortFronts, i, false, "shortFrontPlace");
    wear(shortBackPlace, arrayOfShortBacks, i, false, "shortBackPlace");
}

// --- back: no collar and no tie --------------------------------------------------------------
void CharacterBackManager::bind(Fields& f) {
    // This asks hasCollar and hasTie, which are false here, so those slots stay unbound.
    bindShirtAndFeet(f);
    f.field("shortPlace", shortPlace).field("arrayOfShorts", arrayOfShorts);
}

}  // namespace td
