/*
 * Brings the child to the desk and then runs the blackboard as a pager for the games. On a first
 * visit start() walks the side view in and sitDown() swaps it for the back view; on a return,
 * marked by the static isAnyMiniGamePlayed, the walk is skipped and the next button is shown. Both
 * ways meet in showBlackboard(), which fades the board in and later has showPage() name the
 * current game. The arrows go through showPage() too, so it alone moves currentButtoNumber after
 * start(). GoToMiniGame() sets the flag and loads the game's scene.
 */
#include "scenes/school/classroom_scene.h"

#include <algorithm>
#include <cstdlib>

#include "characters/chosen.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
void playState(Object& o, const char* state) {
    if (o.animator) o.animator->play(state);
}
// Every UI image below `o`, inactive ones included, in hierarchy order.
void collectImages(Object& o, std::vector<Object*>& out) {
    for (auto& c : o.children()) {
        if (c->image) out.push_back(c.get());
        collectImages(*c, out);
    }
}
}  // namespace

void ClassroomScene::bind(Fields& f) {
    f.field("arrayOfCharacterSide", arrayOfCharacterSide)
        .field("arrayOfCharacterBack", arrayOfCharacterBack)
        .field("blackBoardCanvas", blackBoardCanvas)
        .field("arrayOfButtons", arrayOfButtons)
        .field("walkingSound", walkingSound)
        .field("sound_lines", sound_lines)
        .field("pageLines", pageLines).optional()
        .field("notYetSound", notYetSound).optional()
        .field("nextButton", nextButton);
    f.field("currentCharacterSide", currentCharacterSide).state().field("currentButtoNumber", currentButtoNumber).state();
    f.method("showNextButton", [this] { showNextButton(); });
    f.method("showPreviousButton", [this] { showPreviousButton(); });
    f.methodWithArg("GoToMiniGame", [this](const std::string& arg) { GoToMiniGame(std::atoi(arg.c_str())); });
    f.method("ResetSceneVariable", [this] { ResetSceneVariable(); });
}

void ClassroomScene::start() {
    currentButtoNumber = 0;
    // The button and the board are hidden before the kind of visit is decided, so a first visit
    // shows neither during the walk.
    if (Object* b = nextButton.get()) b->setActive(false);
    if (Object* board = blackBoardCanvas.get()) board->setActive(false);
    currentCharacterSide = showChosenChild(arrayOfCharacterSide);
    Object* side = currentCharacterSide.get();

    if (isAnyMiniGamePlayed) {
        // Back from a game: the child is already at the desk; the side view stays outside the view.
        showChosenChild(arrayOfCharacterBack);
        showBlackboard(kReturnNameDelay);
        if (Object* b = nextButton.get()) b->setActive(true);
        return;
    }
    say(0);
    sound::loop(walkingSound);
    // With no side view there is nothing to walk, so the child sits at once; sitDown() also ends
    // the loop begun just above.
    if (!side) {
        sitDown();
        return;
    }
    playState(*side, "CHARACTER_SideWalking");
    sequence().then(tween::moveX(*side, kDeskX, kWalkSeconds)).call([this] { sitDown(); });
}

void ClassroomScene::sitDown() {
    if (Object* side = currentCharacterSide.get()) {
        playState(*side, "CHARACTER_Idle");
        side->setActive(false);
    }
    // Outside the test for the side view, because start() begins the loop whether or not there is
    // one.
    sound::stopLoop();
    say(1);
    showChosenChild(arrayOfCharacterBack);
    showBlackboard(kSitNameDelay);
}

// Shared by both visits, which differ only in the delay before the game is named: 2.6 seconds
// after the line said on sitting down, 0.6 on a return.
void ClassroomScene::showBlackboard(float nameDelay) {
    Object* board = blackBoardCanvas.get();
    if (!board) return;
    board->setActive(true);
    std::vector<Object*> images;
    collectImages(*board, images);
    // Images on pages not yet shown are in the list as well, so they take their turn in the
    // delays. With 30 images the last starts at 2.9 seconds and is full at 3.9.
    for (size_t k = 0; k < images.size(); ++k) {
        Object& img = *images[k];
        img.image->color.a = 0;
        tween::color(img, {1, 1, 1, 1}, 1.0f).delay(kBoardFadeStep * static_cast<float>(k));
    }
    // The first page shows at once, but unnamed. The delayed showPage() reads currentButtoNumber
    // when it fires, so a child who has already paged on stays on that page and hears its name
    // again.
    for (size_t i = 0; i < arrayOfButtons.size(); ++i)
        if (Object* b = arrayOfButtons[i].get()) b->setActive(i == 0);
    // The page's game is named once the board has filled in a little (and the child has spoken).
    if (!pageLines.empty()) after(nameDelay, [this] { showPage(currentButtoNumber); });
}

// Hides all the pages and then shows one, so it doesn't need to know which was up. With six pages,
// a request for 6 becomes 5 and one for -1 becomes 0; an arrow at either end therefore repeats the
// page's line.
void ClassroomScene::showPage(int page) {
    for (auto& r : arrayOfButtons)
        if (Object* b = r.get()) b->setActive(false);
    // Has to come before the clamp: an empty list would make the upper bound -1, below the lower
    // one, and std::clamp is undefined then.
    if (arrayOfButtons.empty()) return;
    currentButtoNumber = std::clamp(page, 0, static_cast<int>(arrayOfButtons.size()) - 1);
    if (Object* b = arrayOfButtons[static_cast<size_t>(currentButtoNumber)].get()) b->setActive(true);
    // pageLines may be shorter than the list of pages; a page without a line shows silently.
    if (static_cast<size_t>(currentButtoNumber) < pageLines.size()) sound::say(pageLines[static_cast<size_t>(currentButtoNumber)]);
}

void ClassroomScene::showNextButton() { showPage(currentButtoNumber + 1); }
void ClassroomScene::showPreviousButton() { showPage(currentButtoNumber - 1); }

// Null is the answer for any number outside 1 to 6, and callers must test for it before using the
// name.
const char* ClassroomScene::miniGameScene(int i) {
    switch (i) {
        case 1: return "6.1.MiniGame_1";
        case 2: return "6.2.MiniGame_2";
        case 3: return "6.3.MiniGame_3";
        case 4: return "6.4.MiniGame_4";
        case 5: return "6.6.MiniGame_9";
        case 6: return "6.5.MiniGame_8";
        default: return nullptr;
    }
}

void ClassroomScene::GoToMiniGame(int i) {
    // Set before the load, because the classroom comes back as a new start() that has only this
    // static to tell a return from a first visit.
    isAnyMiniGamePlayed = true;
    const char* name = miniGameScene(i);
    if (!name) return;
    // A game this build does not have yet keeps the child here with a soft "not yet", rather
    // than a screen that never goes on.
    if (!engine().scenes.exists(name)) {
        log::info(std::string("the classroom's game ") + name + " is not in this build");
        sound::effect(notYetSound);
        return;
    }
    engine().scenes.load(name);
}

// Clears the static, which would otherwise make the next school day begin at the blackboard.
void ClassroomScene::ResetSceneVariable() { isAnyMiniGamePlayed = false; }

// A line number past the end of the list is passed over in silence.
void ClassroomScene::say(size_t line) {
    if (line < sound_lines.size()) sound::say(sound_lines[line]);
}

}  // namespace td
