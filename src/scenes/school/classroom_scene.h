// The classroom, first stop of the school day. On the first visit the chosen child walks in, says
// hello and sits down at a desk, seen from behind; then the blackboard fills in, offering the
// classroom's games one page at a time. A game started from the board comes back here: the board
// is up at once and the next button leads on to the library.
#pragma once
#include <vector>

#include "platform/scene/script.h"
#include "platform/scene/statics.h"

namespace td {

class ClassroomScene : public Script {
public:
    TD_SCRIPT(ClassroomScene)
    void bind(Fields& f) override;
    void start() override;

    // Bound to the board's arrows: one page on or back, stopping at either end.
    void showNextButton();
    void showPreviousButton();
    // Bound to each game's page with its number: starts that game directly.
    void GoToMiniGame(int i);
    // Bound to the next button: a later visit walks in again.
    void ResetSceneVariable();

    // Set when a game is started from the board: the next load of the classroom is a return.
    static inline Static<bool> isAnyMiniGamePlayed{"ClassroomScene.isAnyMiniGamePlayed"};
    // The scene game `i` of the board opens, or null for a number with no game. Pages 5 and 6
    // open the fruit catching and the connect-the-dots, whose scene names run the other way.
    static const char* miniGameScene(int i);

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacterSide;  // walk in from outside the view
    std::vector<ObjRef> arrayOfCharacterBack;  // seated at the desk, seen from behind
    ObjRef blackBoardCanvas;                   // every image under it starts clear and fades in
    std::vector<ObjRef> arrayOfButtons;        // the games' pages, in paging order
    AudioClip walkingSound;
    std::vector<AudioClip> sound_lines;        // [0] on arrival, [1] sitting down
    std::vector<AudioClip> pageLines;          // optional: each page's game said aloud as it shows
    AudioClip notYetSound;                     // optional: a page whose game is not in this build
    ObjRef nextButton;

    // --- state ---------------------------------------------------------------------------------
    ObjRef currentCharacterSide;
    int currentButtoNumber = 0;

    static constexpr float kDeskX = -3.614f;
    static constexpr float kWalkSeconds = 3.0f;
    static constexpr float kBoardFadeStep = 0.1f;  // seconds between one image and the next
    static constexpr float kSitNameDelay = 2.6f;    // after the line said on sitting down
    static constexpr float kReturnNameDelay = 0.6f;

private:
    void sitDown();
    void showBlackboard(float nameDelay);
    void showPage(int page);
    void say(size_t line);
};

}  // namespace td
