#include "scenes/school/library_scene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "characters/chosen.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/screen_fader.h"
#include "services/sound.h"

namespace td {

void LibraryScene::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfCharactersFront", arrayOfCharactersFront)
        .field("myBook", myBook)
        .field("ImageBlur", ImageBlur)
        .field("popUpBox", popUpBox)
        .field("arrayOfButtons", arrayOfButtons)
        .field("sound_lines", sound_lines)
        .field("pageLines", pageLines)
        .optional();
    f.field("currentCharacterFront", currentCharacterFront).state().field("currentButtoNumber", currentButtoNumber).state();
    f.method("showNextButton", [this] { showNextButton(); });
    f.method("showPreviousButton", [this] { showPreviousButton(); });
    f.methodWithArg("GoToMiniGame", [this](const std::string& a) { GoToMiniGame(std::atoi(a.c_str())); });
    f.method("ResetSceneVariables", [this] { ResetSceneVariables(); });
}

const char* LibraryScene::miniGameScene(int i) {
    switch (i) {
        case 1: return "7.1.MiniGame_5";  // colouring
        case 2: return "7.2.MiniGame_6";  // line matching
        case 3: return "7.3.MiniGame_7";  // picture cards
        default: return nullptr;
    }
}

void LibraryScene::start() {
    DragDropScene::start();
    currentCharacterFront = showChosenChild(arrayOfCharactersFront);
    currentButtoNumber = 0;
    if (!isLibraryScenePlayed) {
        if (Object* book = myBook.get())
            tween::scale(*book, book->localScale.x - 0.05f, kPulseSeconds).loops(-1, LoopType::Restart);
        startRoutine(greet());
        return;
    }
    // Back from a game: the book is open at once and the day can go on.
    finish();
    opened_ = true;
    openPopUp();
    revealNextButton();
}

// The greeting waits until the screen has uncovered, so the child sees who speaks; a scene
// without a cover speaks at once. It is said once, however the fades run.
Routine LibraryScene::greet() {
    co_await waitUntil([] {
        const ScreenFader* f = ScreenFader::instance();
        return !f || f->a <= 0.0f;
    });
    if (!sound_lines.empty()) sound::say(sound_lines[0]);
}

bool LibraryScene::offers(Object& part) { return &part == myBook.get() && !opened_; }

void LibraryScene::onTapped(Object&) {
    opened_ = true;
    finish();
    openPopUp();
}

void LibraryScene::openPopUp() {
    if (Object* blur = ImageBlur.get()) tween::color(*blur, Color::white(), kBlurSeconds);
    Object* box = popUpBox.get();
    if (!box) return;
    // The page's game is named once, when the book has opened: not once per tween that opens it.
    sequence().wait(kBoxDelay).then(tween::scale(*box, kBoxScale, kBoxSeconds)).call([this] { showPage(currentButtoNumber); });
}

void LibraryScene::showPage(int page) {
    for (auto& b : arrayOfButtons)
        if (Object* o = b.get()) o->setActive(false);
    if (arrayOfButtons.empty()) return;
    currentButtoNumber = std::clamp(page, 0, static_cast<int>(arrayOfButtons.size()) - 1);
    if (Object* o = arrayOfButtons[static_cast<size_t>(currentButtoNumber)].get()) o->setActive(true);
    if (static_cast<size_t>(currentButtoNumber) < pageLines.size()) sound::say(pageLines[static_cast<size_t>(currentButtoNumber)]);
}

void LibraryScene::showNextButton() { showPage(currentButtoNumber + 1); }
void LibraryScene::showPreviousButton() { showPage(currentButtoNumber - 1); }

void LibraryScene::GoToMiniGame(int i) {
    isLibraryScenePlayed = true;
    const char* name = miniGameScene(i);
    if (!name) {
        log::warn("the library's book has no game " + std::to_string(i));
        return;
    }
    engine().scenes.load(name);
}

void LibraryScene::ResetSceneVariables() { isLibraryScenePlayed = false; }

}  // namespace td
