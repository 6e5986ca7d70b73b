// The library, between the classroom and the canteen. The chosen child stands by a big book that
// breathes to invite a tap; the tap blurs the room behind the open book, whose pages show the
// library's three games one at a time, with arrows to page through them. A game started from the
// book comes back here: the book is open at once and the next button leads on to the canteen.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class LibraryScene : public DragDropScene {
public:
    TD_SCRIPT(LibraryScene)
    void bind(Fields& f) override;
    void start() override;

    // Bound to the book's arrows: one page on or back, stopping at either end.
    void showNextButton();
    void showPreviousButton();
    // Bound to each game's page with its number: starts that game directly.
    void GoToMiniGame(int i);
    // Bound to a button of the scene (the next button): a later visit waits for the book again.
    void ResetSceneVariables();

    // Set when a game is started from the book: the next load of the library is a return.
    static inline Static<bool> isLibraryScenePlayed{"LibraryScene.isLibraryScenePlayed"};
    // The scene game `i` of the book opens, or null for a number with no game.
    static const char* miniGameScene(int i);

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersFront;
    ObjRef myBook;                     // its sprite bounds take the tap
    ObjRef ImageBlur;                  // full-screen backdrop, clear at start
    ObjRef popUpBox;                   // the open book, scale 0 at start
    std::vector<ObjRef> arrayOfButtons;  // the games' pages, in paging order
    std::vector<AudioClip> sound_lines;  // [0] the greeting on a first visit
    std::vector<AudioClip> pageLines;    // optional: each page's game said aloud as it shows

    // --- state ---------------------------------------------------------------------------------
    ObjRef currentCharacterFront;
    int currentButtoNumber = 0;

    static constexpr float kPulseSeconds = 0.25f;
    static constexpr float kBlurSeconds = 1.0f;
    static constexpr float kBoxDelay = 0.5f;
    static constexpr float kBoxSeconds = 1.0f;
    static constexpr float kBoxScale = 0.8f;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& book) override;

private:
    void openPopUp();
    void showPage(int page);
    Routine greet();

    bool opened_ = false;
};

}  // namespace td
