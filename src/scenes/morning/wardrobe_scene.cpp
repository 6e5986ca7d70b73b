/*
 * Runs the dressing stage by garment kind: one kind value picks the sample on show, its index, its
 * list, its swing and the way it is worn. A tap on the door opens it and unlocks the garments, the
 * carousel buttons step through the lists, and a drop on the child leads through accepts and
 * onDroppedOn to wear. Once each kind has been worn, the button that leads on appears.
 * setUpWardrobe has to run before any of this, because it fills the samples and the pants list
 * that the lookups return.
 */
#include "scenes/morning/wardrobe_scene.h"

#include <algorithm>

#include "characters/character_manager.h"
#include "characters/chosen.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

namespace {

// Start and end of the swing a garment makes when its carousel moves on (local space).
struct Swing {
    // Tilt about z at the start of the swing; showNext always brings it back to 0.
    float angle;
    Vec3 from, to;
};
// Indexed by Garment, so the rows must keep the enum's order. A shirt, for example, appears tilted
// by 9.977 at (0.1, 0.56) and settles upright at (-0.13, 0.2).
constexpr Swing kSwings[kGarmentKinds] = {
    {9.977f, {0.1f, 0.56f, 0}, {-0.13f, 0.2f, 0}},         // shirt
    {-6.91f, {-1.866f, 1.382f, 0}, {-1.789f, 1.363f, 0}},  // tie
    {0, {-1.8f, -0.199f, 0}, {-1.8f, -0.33f, 0}},          // bottom
    {0, {-2.15f, -2.332f, 0}, {-2.14f, -2.43f, 0}},        // socks
    {0, {-2.04f, -3.76f, 0}, {-2.04f, -3.904f, 0}},        // shoes
};

// Where each kind is worn and under which key the choice is kept.
struct Wearing {
    // A member pointer lets wear handle all kinds with one call instead of a switch.
    void (CharacterFrontManager::*change)(int);
    const char* settingKey;
};
// Also in Garment order. The keys name stored settings, so respelling one would lose touch with
// choices already saved under it.
constexpr Wearing kWearing[kGarmentKinds] = {
    {&CharacterFrontManager::ChangeDressTo, "selectedShirtNumber"},
    {&CharacterFrontManager::ChangeTieTo, "selectedTieNumber"},
    {&CharacterFrontManager::ChangeShortsTo, "selectedShortNumber"},
    {&CharacterFrontManager::ChangeShocksTo, "selectedShokesNumber"},
    {&CharacterFrontManager::ChangeShoesTo, "selectedShoesNumber"},
};

// An empty list gives an empty reference, which setActive and garmentOf both tolerate.
ObjRef first(const std::vector<ObjRef>& list) { return list.empty() ? ObjRef{} : list.front(); }

}  // namespace

void WardrobeScene::bindWardrobe(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharacterFront", arrayOfCharacterFront)
        .field("arrayOfCharacterSide", arrayOfCharacterSide)
        .field("cabinDoor", cabinDoor)
        .field("characterArea", characterArea)
        .field("buttonsArea", buttonsArea)
        .field("text", text)
        .field("showSceneViewButton", showSceneViewButton)
        .field("arrayOfShirts", arrayOfShirts)
        .field("arrayOfTies", arrayOfTies)
        .field("arrayOfShocks", arrayOfShocks)
        .field("arrayOfShoes", arrayOfShoes)
        .field("arrayOfShorts", arrayOfShorts)
        .field("arrayOfSkirts", arrayOfSkirts)
        .field("walkingSound", walkingSound)
        .field("arrayOfPentButtons", arrayOfPentButtons)
        .optional();
    // The garments on show and arrayOfPent are not bound here; setUpWardrobe works them out from
    // the lists and the chosen child.
    f.field("currentShirtNumber", currentShirtNumber).state()
        .field("currentTieNumber", currentTieNumber).state()
        .field("currentPentNumber", currentPentNumber).state()
        .field("currentShocksNumber", currentShocksNumber).state()
        .field("currentShoesNumber", currentShoesNumber).state()
        .field("isCabinDoorOpen", isCabinDoorOpen).state()
        .field("isCabinTaskDone", isCabinTaskDone).state();
    f.method("ShowNextShirt", [this] { ShowNextShirt(); })
        .method("ShowNextTie", [this] { ShowNextTie(); })
        .method("ShowNextPent", [this] { ShowNextPent(); })
        .method("ShowNextShocks", [this] { ShowNextShocks(); })
        .method("ShowNextShoes", [this] { ShowNextShoes(); })
        .method("showSceneView", [this] { showSceneView(); })
        .method("CheckAllSceneDone", [this] { CheckAllSceneDone(); });
}

// The order must follow Garment. It returns a reference because showNext replaces the entry
// through it.
ObjRef& WardrobeScene::shown(Garment kind) {
    ObjRef* all[] = {&selectedShirt, &selectedTie, &selectedPent, &selectedShocks, &selectedShoes};
    return *all[static_cast<int>(kind)];
}

// Index into listOf(kind) of the garment that shown(kind) refers to; showNext moves the two
// together.
int& WardrobeScene::shownNumber(Garment kind) {
    int* all[] = {&currentShirtNumber, &currentTieNumber, &currentPentNumber, &currentShocksNumber, &currentShoesNumber};
    return *all[static_cast<int>(kind)];
}

// Pent gives the list chosen for this child, which is empty until setUpWardrobe has run.
std::vector<ObjRef>& WardrobeScene::listOf(Garment kind) {
    std::vector<ObjRef>* all[] = {&arrayOfShirts, &arrayOfTies, &arrayOfPent, &arrayOfShocks, &arrayOfShoes};
    return *all[static_cast<int>(kind)];
}

bool WardrobeScene::allGarmentsOn() const {
    return std::all_of(arrayOfWorkDone.begin(), arrayOfWorkDone.end(), [](bool b) { return b; });
}

// Puts the first garment of each list on show, which matches the indices' initial value of 0. The
// indices themselves are not reset here.
void WardrobeScene::setUpWardrobe() {
    currentCharacterFront = chosenChild(arrayOfCharacterFront);
    currentCharacterSide = chosenChild(arrayOfCharacterSide);
    // Children 0 and 1 wear shorts, 2 and 3 skirts.
    const bool shorts = chosenIndex(arrayOfCharacterFront.size()) < 2;
    arrayOfPent = shorts ? arrayOfShorts : arrayOfSkirts;
    // With shorts, button 0 is on and button 1 off; with skirts the comparison flips both.
    for (size_t i = 0; i < arrayOfPentButtons.size(); ++i) setActive(arrayOfPentButtons[i], (i == 0) == shorts);
    selectedShirt = first(arrayOfShirts);
    selectedTie = first(arrayOfTies);
    selectedPent = first(arrayOfPent);
    setActive(selectedPent, true);
    selectedShocks = first(arrayOfShocks);
    selectedShoes = first(arrayOfShoes);
}

// --- the cycle's rules ---------------------------------------------------------------------------
bool WardrobeScene::offers(Object& part) {
    // The door answers only while shut, so it can be tapped open once; the garments answer only
    // after that.
    if (&part == cabinDoor.get()) return dressing() && !isCabinDoorOpen;
    if (Garment kind; garmentOf(part, kind)) return dressing() && isCabinDoorOpen;
    return true;
}

void WardrobeScene::onTapped(Object& target) {
    if (&target != cabinDoor.get()) return;
    // Set before the scene's own opening runs, so offers already refuses the door while it slides.
    isCabinDoorOpen = true;
    hideHint();
    openCabinDoor();
}

// Only the garment on show of its kind fits the child (a carousel may have put the held one away).
bool WardrobeScene::accepts(Object& item, Object& target) {
    Garment kind;
    // Targets other than the child's body are accepted unchecked; only the body asks for a garment
    // on show.
    return &target != characterArea.get() || garmentOf(item, kind);
}

// The child wears it at once, before the sample has flown home.
void WardrobeScene::onDroppedOn(Object& garment, Object&) {
    Garment kind;
    if (!garmentOf(garment, kind)) return;
    // The sample is never left on the child: it flies back to where it was picked up, and the
    // child's own look changes instead.
    lockDuring(sequence().then(tween::move(garment, drag().previousPosition, 0.5f)).call(garment, [this, &garment] {
        lower(garment);
        hitEffect(garment);
    }));
    // The index is read now, so a carousel press during the flight cannot change what the child
    // puts on.
    wear(kind);
}

// Compares by identity with the five garments on show, so one the carousel has put away no longer
// matches. `kind` is written only on success; callers must not read it after false.
bool WardrobeScene::garmentOf(const Object& item, Garment& kind) {
    for (int k = 0; k < kGarmentKinds; ++k)
        if (shown(static_cast<Garment>(k)).get() == &item) {
            kind = static_cast<Garment>(k);
            return true;
        }
    return false;
}

// Uses the index on show for both the look and the saved choice. With the third shirt on show,
// ChangeDressTo(2) is called, "selectedShirtNumber" becomes 2 and arrayOfWorkDone[0] turns true.
// Wearing another garment of the same kind overwrites the choice and leaves the flag set.
void WardrobeScene::wear(Garment kind) {
    const Wearing& w = kWearing[static_cast<int>(kind)];
    const int number = shownNumber(kind);
    if (Object* front = currentCharacterFront.get())
        if (auto* manager = front->script<CharacterFrontManager>()) (manager->*w.change)(number);
    engine().settings.setInt(w.settingKey, number);
    arrayOfWorkDone[static_cast<size_t>(kind)] = true;
    if (allGarmentsOn()) setActive(showSceneViewButton, true);
}

// The buttons take no account of the lock or of a held sample.
void WardrobeScene::showNext(Garment kind) {
    std::vector<ObjRef>& list = listOf(kind);
    if (list.empty()) return;
    int& number = shownNumber(kind);
    // The old sample must be hidden before the reference is replaced, or nothing here would still
    // lead to it.
    setActive(shown(kind), false);
    // Wraps at the end: with three garments, index 2 goes to 0. A list of one shows the same
    // garment again.
    number = (number + 1) % static_cast<int>(list.size());
    shown(kind) = list[static_cast<size_t>(number)];
    Object* g = shown(kind).get();
    // An empty entry still counts as a step, so the next press moves on past it.
    if (!g) return;
    g->setActive(true);
    if (!swingsIn(kind)) return;
    const Swing& s = kSwings[static_cast<int>(kind)];
    // The start pose is set outright on every showing, so the swing does not depend on where the
    // sample was left.
    g->localEuler = {0, 0, s.angle};
    g->localPosition = s.from;
    tween::moveLocal(*g, s.to, 0.25f);
    tween::rotateLocal(*g, 0.0f, 0.25f);
}

// --- the door and the view -----------------------------------------------------------------------
void WardrobeScene::slideDoorOpen(float seconds, std::function<void()> opened) {
    // Everything that follows hangs on the door's movement: without a door, neither `opened` nor
    // the buttons and caption come.
    Object* door = cabinDoor.get();
    if (!door) return;
    tween::moveLocalX(*door, 1.4f, seconds).onComplete(*this, [this, opened = std::move(opened)] {
        // Runs before the buttons and the caption are shown, and may be empty.
        if (opened) opened();
        setActive(buttonsArea, true);
        setActive(text, true);
    });
}

void WardrobeScene::closeWardrobe(float doorX, float seconds) {
    // Set first, so that CheckAllSceneDone finds the dressing finished when it runs.
    isCabinTaskDone = true;
    setActive(showSceneViewButton, false);
    hideHint();
    setActive(buttonsArea, false);
    setActive(text, false);  // "drag the clothes" no longer fits once the wardrobe shuts
    if (Object* door = cabinDoor.get()) tween::moveLocalX(*door, doorX, seconds);
    // The door and the camera move side by side. The check waits for the camera's one second, not
    // for the door's `seconds`.
    zoomTo(0, 0, 5).call([this] { CheckAllSceneDone(); });
}

// Returns the sequence so that callers can add steps after the move. Without a camera it is empty,
// and those steps follow with no zoom before them. The camera keeps its z.
Sequence WardrobeScene::zoomTo(float x, float y, float size) {
    Sequence s = sequence();
    if (Object* cam = drag().myCamera.get())
        s.then(tween::move(*cam, {x, y, cam->position().z}, 1.0f)).with(tween::cameraSize(*cam, size, 1.0f));
    return s;
}

void WardrobeScene::setActive(const ObjRef& o, bool on) {
    if (Object* p = o.get()) p->setActive(on);
}

// Does nothing when the object is gone or has no animator.
void WardrobeScene::playState(const ObjRef& o, const char* state) {
    if (Object* p = o.get(); p && p->animator) p->animator->play(state);
}

}  // namespace td
