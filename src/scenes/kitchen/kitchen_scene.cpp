/*
 * Runs two different visits from one scene, and isMenuSelected picks which in start(). Without a
 * cooked dish the child walks in, the menu book fades in, and SelectedItemAt stores the choice and
 * shows that dish's start button. With one, serve() puts the dish out, a drop at the mouth feeds
 * it, and rubbing with the handkerchief ends the stage. currentItemToServe and dishEaten steer the
 * second visit: the first is cleared and the second set in the same step, which moves stageOffers
 * from feeding to wiping.
 */
#include "scenes/kitchen/kitchen_scene.h"

#include <cstdlib>
#include <string>

#include "characters/chosen.h"
#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
// The poses of the child at the table (anim/kitchen/at_table.json).
constexpr const char* kEating = "Kitchen_Eating";
constexpr const char* kWiping = "Kitchen_Wiping";
constexpr const char* kHappy = "Kitchen_Happy";
constexpr const char* kWalking = "CHARACTER_SideWalking";

// Lists a parent before its children, in child order; the book's fades are staggered in this
// order.
void collectImages(Object& o, std::vector<Object*>& out) {
    if (o.image) out.push_back(&o);
    for (auto& c : o.children()) collectImages(*c, out);
}
void disableButtons(Object& o) {
    if (o.button) o.button->interactable = false;
    for (auto& c : o.children()) disableButtons(*c);
}
}  // namespace

void KitchenScene::bind(Fields& f) {
    bindStage(f);
    f.field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("MenuItemObject", MenuItemObject)
        .field("mouthPlace", mouthPlace)
        .field("arrayOfDishes", arrayOfDishes)
        .field("arrayOfButtons", arrayOfButtons)
        .field("foodOnMouth", foodOnMouth)
        .field("handkercheif", handkercheif)
        .field("walkingSound", walkingSound)
        .field("eatingSound", eatingSound).optional()
        .field("sounds_lines", sounds_lines);
    f.field("currentCharacterSide", currentCharacterSide).state()
        .field("currentCharacterFront", currentCharacterFront).state()
        .field("currentItemToServe", currentItemToServe).state()
        .field("effectCompleted", effectCompleted).state()
        .field("dishEaten", dishEaten).state();
    // The argument arrives as text: "2" becomes 2, and text that is no number becomes 0.
    f.methodWithArg("SelectedItemAt", [this](const std::string& a) { SelectedItemAt(std::atoi(a.c_str())); });
    f.method("ResetSceneVariables", [this] { ResetSceneVariables(); });
}

void KitchenScene::start() {
    CookingStage::start();
    // Both figures are chosen before the branch, because walkIn() and pose() read them.
    currentCharacterSide = chosenChild(arrayOfCharactersSide);
    currentCharacterFront = chosenChild(arrayOfCharactersFront);
    if (isMenuSelected) serve();
    else walkIn();
}

void KitchenScene::line(size_t i) {
    if (i < sounds_lines.size()) sound::say(sounds_lines[i]);
}

void KitchenScene::pose(const char* state) {
    if (Object* c = currentCharacterFront.get(); c && c->animator) c->animator->play(state);
}

// --- the first visit: the walk-in and the menu book ---------------------------------------------
void KitchenScene::walkIn() {
    // Kept in a member, since the hold has to outlast this function and the walk it starts.
    menuVisit_ = busy();
    Object* side = currentCharacterSide.get();
    Object* front = currentCharacterFront.get();
    if (!side || !front) {
        log::error("KitchenScene: no child to walk in; the menu opens at once");
        if (Object* book = MenuItemObject.get()) book->setActive(true);
        startRoutine(openBook());
        return;
    }
    side->setActive(true);
    sound::loop(walkingSound);
    if (side->animator) side->animator->play(kWalking);
    // The walk ends exactly where the front figure stands, so swapping the two figures shows no
    // jump.
    tween::move(*side, front->position(), kWalkSeconds).onComplete(*this, [this] {
        sound::stopLoop();
        if (Object* f = currentCharacterFront.get()) f->setActive(true);
        if (Object* s = currentCharacterSide.get()) s->setActive(false);
        if (Object* book = MenuItemObject.get()) book->setActive(true);
        startRoutine(openBook());
    });
}

std::vector<Object*> KitchenScene::bookImages() const {
    std::vector<Object*> images;
    if (Object* book = MenuItemObject.get()) collectImages(*book, images);
    return images;
}

Routine KitchenScene::openBook() {
    auto images = bookImages();
    // Image 0 starts after 2 s and image 4 after 3 s, each fading for 1 s. Image 8 starts at 4 s
    // and is full at 5 s, just as kBookGateSeconds runs out.
    for (size_t k = 0; k < images.size(); ++k)
        tween::color(*images[k], Color::white(), 1.0f).delay(2.0f + 0.25f * static_cast<float>(k));
    line(0);
    co_await wait(kBookGateSeconds);
    effectCompleted = true;
}

void KitchenScene::SelectedItemAt(int i) {
    // Choices are ignored until openBook() has passed its wait.
    if (!effectCompleted) return;
    if (i < 0 || static_cast<size_t>(i) >= arrayOfButtons.size()) {
        log::error("KitchenScene: the menu has no dish " + std::to_string(i));
        return;
    }
    selectedMenuItemNumber = i;
    line(1);
    // After one choice every button in the book is off, so a second press cannot change the dish.
    if (Object* book = MenuItemObject.get()) disableButtons(*book);
    auto images = bookImages();
    for (size_t j = 0; j < images.size(); ++j) {
        // Fades out in reverse: of five images, number 4 goes at once and number 0 starts after 1
        // s.
        Object& img = *images[images.size() - 1 - j];
        // Ends any tween still on the image, so that it does not compete with the fade-out for the
        // colour.
        tween::kill(img);
        tween::color(img, Color::clear(), 1.0f).delay(0.25f * static_cast<float>(j));
    }
    if (Object* b = arrayOfButtons[static_cast<size_t>(i)].get()) b->setActive(true);
}

void KitchenScene::ResetSceneVariables() {
    isMenuSelected = false;
    selectedMenuItemNumber = 0;
}

// --- the second visit: feeding and wiping -------------------------------------------------------
void KitchenScene::serve() {
    if (Object* f = currentCharacterFront.get()) f->setActive(true);
    // A negative number turns into a huge one in this cast, so the range check below catches it
    // too.
    size_t n = static_cast<size_t>(selectedMenuItemNumber.value());
    if (n >= arrayOfDishes.size()) {
        log::error("KitchenScene: no finished dish " + std::to_string(n) + "; serving the first");
        n = 0;
    }
    // Checked again because the list may be empty: then even 0 is out of range and nothing is
    // served.
    currentItemToServe = n < arrayOfDishes.size() ? arrayOfDishes[n] : ObjRef{};
    if (Object* dish = currentItemToServe.get()) dish->setActive(true);
    line(2);
}

bool KitchenScene::stageOffers(Object& o) {
    // While a dish is out, only it and the mouth are offered. Without one, the handkerchief and
    // the smear wait for dishEaten, so the first visit offers nothing here.
    if (Object* dish = currentItemToServe.get()) return &o == dish || &o == mouthPlace.get();
    if (&o == handkercheif.get() || &o == foodOnMouth.get()) return dishEaten;
    return false;
}

void KitchenScene::onDroppedOn(Object& dish, Object& mouth) {
    pose(kEating);
    sound::effect(eatingSound);
    lower(dish);
    Sequence s = sequence();
    if (Object* smear = foodOnMouth.get()) s.then(tween::color(*smear, Color::white(), 1.0f));
    // The dish shrinks and moves to the mouth while the smear appears, all within 1 s.
    s.with(tween::scale(dish, 0.0f, 1.0f)).with(tween::move(dish, mouth.position(), 1.0f));
    s.call(dish, [this, &dish] {
        fireworkEffect();
        dish.setActive(false);
        currentItemToServe.reset();
        dishEaten = true;
        pose(kHappy);
        if (Object* h = handkercheif.get()) slideIn(*h);
    });
    lockDuring(s);
}

void KitchenScene::onRubbed(Object&, RubArea&) {
    hideHint();
    // Compares the state first, so continued rubbing does not start the wiping pose over again.
    if (Object* c = currentCharacterFront.get(); c && c->animator && c->animator->state != kWiping) pose(kWiping);
}

void KitchenScene::onReleased(Object& item) {
    CookingStage::onReleased(item);
    // Letting go of the handkerchief halfway ends the wiping pose; a release before the meal
    // leaves the pose alone.
    if (dishEaten) pose(kHappy);
}

void KitchenScene::onRubbedFull(Object& hanky, RubArea&) {
    handOff();
    lower(hanky);
    pose(kHappy);
    lockDuring(sequence().then(slideOut(hanky)).call(*this, [this] {
        line(3);
        fireworkEffect();
        // Cleared before stageDone(), so that the next start() finds no dish waiting and walks the
        // child in again.
        isMenuSelected = false;
        selectedMenuItemNumber = 0;
        stageDone();
    }));
}

}  // namespace td
