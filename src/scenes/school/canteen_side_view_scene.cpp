/*
 * Runs the counter, where one tap opens the menu and one choice closes it again. onTapped() fades
 * the menu's images in, and a food button then calls SetEatableAt(), which records the index,
 * shows the plate, fades the menu out and reveals the next button. Two flags keep the steps
 * single: isMenuBookOpened for the tap and chosen for the food. The result leaves the scene
 * through two statics, selectedEatableNumber here and CanteenScene::isEatableSelected, which the
 * hall reads when it starts.
 */
#include "scenes/school/canteen_side_view_scene.h"

#include <cstdlib>

#include "characters/chosen.h"
#include "interaction/minigame/steps.h"
#include "platform/scene/object.h"
#include "scenes/school/canteen_scene.h"
#include "services/sound.h"

namespace td {

namespace {
// Fills both lists in one depth-first walk, inactive objects included. An object with both an
// image and a button lands in both lists.
void collect(Object& o, std::vector<Object*>& images, std::vector<Object*>& buttons) {
    for (auto& c : o.children()) {
        if (c->image) images.push_back(c.get());
        if (c->button) buttons.push_back(c.get());
        collect(*c, images, buttons);
    }
}
}  // namespace

void CanteenSideViewScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersSide", arrayOfCharactersSide)
        .field("menuBook", menuBook)
        .field("endPlate", endPlate)
        .field("arrayOfItemsInPlate", arrayOfItemsInPlate)
        .field("MenuItemObject", MenuItemObject)
        .field("sound_lines", sound_lines)
        .field("foodLines", foodLines).optional();
    f.field("currentCharacterSide", currentCharacterSide).state()
        .field("isMenuBookOpened", isMenuBookOpened).state()
        .field("chosen", chosen).state();
    f.methodWithArg("SetEatableAt", [this](const std::string& arg) { SetEatableAt(std::atoi(arg.c_str())); });
}

void CanteenSideViewScene::start() {
    DragDropScene::start();
    isMenuBookOpened = false;
    currentCharacterSide = showChosenChild(arrayOfCharactersSide);
    if (Object* book = menuBook.get()) minigame::pulse(*book, kPulseSeconds);
    if (Object* hand = indicator.get()) {
        hand->setActive(true);
        minigame::pulse(*hand, kPulseSeconds);
    }
}

std::vector<Object*> CanteenSideViewScene::menuImages() const {
    std::vector<Object*> images, buttons;
    if (Object* menu = MenuItemObject.get()) collect(*menu, images, buttons);
    return images;
}

bool CanteenSideViewScene::offers(Object& o) { return &o == menuBook.get() && !isMenuBookOpened; }

void CanteenSideViewScene::onTapped(Object& book) {
    isMenuBookOpened = true;
    // Halts the book's movement, since it has done its work of inviting the tap.
    tween::pause(book);
    if (Object* menu = MenuItemObject.get()) menu->setActive(true);
    hideHint();
    hitEffect(drag().location);
    // The menu builds up item by item.
    std::vector<Object*> images = menuImages();
    // Alpha is cleared at once, so an image still waiting for its delay stays unseen. The fifth
    // image, k = 4, starts at 1.0 second and is full at 2.0.
    for (size_t k = 0; k < images.size(); ++k) {
        images[k]->image->color.a = 0;
        tween::color(*images[k], {1, 1, 1, 1}, 1.0f).delay(0.25f * static_cast<float>(k));
    }
    if (!sound_lines.empty()) sound::say(sound_lines[0]);
}

void CanteenSideViewScene::SetEatableAt(int i) {
    // The index is checked before `chosen` is set, so one out of range changes nothing and leaves
    // the choice open. After a valid choice, later calls are ignored.
    if (chosen || i < 0 || i >= static_cast<int>(arrayOfItemsInPlate.size())) return;
    chosen = true;
    selectedEatableNumber = i;
    // A food with a recorded name gets 0.9 seconds before the cheer joins in; one without is
    // cheered immediately.
    if (static_cast<size_t>(i) < foodLines.size()) {
        sound::say(foodLines[static_cast<size_t>(i)]);
        after(0.9f, [] { sound::cheer(); });
    } else {
        sound::cheer();
    }
    if (Object* book = menuBook.get()) book->setActive(false);
    if (Object* plate = endPlate.get()) plate->setActive(true);
    if (Object* food = arrayOfItemsInPlate[static_cast<size_t>(i)].get()) food->setActive(true);

    std::vector<Object*> images, buttons;
    if (Object* menu = MenuItemObject.get()) collect(*menu, images, buttons);
    // The menu stays active while it fades, so its buttons are switched off rather than left to
    // react.
    for (Object* b : buttons) b->button->interactable = false;
    // The menu empties from the bottom up.
    for (size_t j = 0; j < images.size(); ++j) {
        // Counts back from the end: with five images, j = 0 takes index 4 and j = 4 takes index 0,
        // starting after 1.0 second.
        Object& img = *images[images.size() - 1 - j];
        // A quick choice can come while the menu is still building up. An unfinished fade-in would
        // work against the fade-out and could bring the image back.
        tween::kill(img);
        tween::color(img, {1, 1, 1, 0}, 1.0f).delay(0.25f * static_cast<float>(j));
    }
    // Makes the next start() of the hall serve the meal instead of playing the walk-in.
    CanteenScene::isEatableSelected = true;
    revealNextButton();
}

}  // namespace td
