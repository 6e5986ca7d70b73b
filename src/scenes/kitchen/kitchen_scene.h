// The kitchen, visited twice a day. The first time the child walks in, the menu book opens and a
// dish is chosen; its start button leads into the dish's chain of cooking stages. When the chain's
// last stage has cooked the dish it marks it so, and the next visit serves it: the child feeds it
// to the character at the mouth, wipes the mouth clean, and the next button leads on with the day.
#pragma once
#include <vector>

#include "interaction/cooking/cooking_stage.h"
#include "platform/scene/statics.h"

namespace td {

class KitchenScene : public CookingStage {
public:
    TD_SCRIPT(KitchenScene)
    void bind(Fields& f) override;
    void start() override;

    // The menu book's buttons, with the dish index.
    void SelectedItemAt(int i);
    // Forgets the dish: for a scene control (QA); the game itself never calls it.
    void ResetSceneVariables();

    // The dish is cooked and not yet eaten; set by the last stage of its chain (its `completes`),
    // so a return that skipped the chain never serves an uncooked dish.
    static inline Static<bool> isMenuSelected{"KitchenScene.isMenuSelected"};
    // The chosen dish: the same index picks its start button and the finished dish.
    static inline Static<int> selectedMenuItemNumber{"KitchenScene.selectedMenuItemNumber"};

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersSide;   // walking in, one per child
    std::vector<ObjRef> arrayOfCharactersFront;  // at the table, one per child; where the walk ends
    ObjRef MenuItemObject;                       // the menu book: images fading in, dish buttons
    ObjRef mouthPlace;                           // collider at the mouth: where the dish goes
    std::vector<ObjRef> arrayOfDishes;           // the finished dish per index
    std::vector<ObjRef> arrayOfButtons;          // the start button per index
    ObjRef foodOnMouth;                          // the smear, transparent until the child eats
    ObjRef handkercheif;                         // slides in once the dish is eaten
    AudioClip walkingSound;
    AudioClip eatingSound;  // the munch as the dish reaches the mouth
    // [0] the menu opens, [1] a dish is chosen, [2] the dish is served, [3] the mouth is clean.
    std::vector<AudioClip> sounds_lines;

    // --- state ----------------------------------------------------------------------------
    ObjRef currentCharacterSide, currentCharacterFront;
    ObjRef currentItemToServe;  // the dish on the table until it is eaten
    bool effectCompleted = false;  // the menu book has finished opening
    bool dishEaten = false;

    static constexpr float kWalkSeconds = 1.0f;
    static constexpr float kBookGateSeconds = 5.0f;
    static constexpr float kHandkerchiefDone = -14.0f;

protected:
    bool stageOffers(Object& o) override;
    void onDroppedOn(Object& item, Object& target) override;
    void onRubbed(Object& item, RubArea& area) override;
    void onRubbedFull(Object& item, RubArea& area) override;
    void onReleased(Object& item) override;

private:
    void walkIn();
    void serve();
    Routine openBook();
    void pose(const char* state);
    void line(size_t i);
    std::vector<Object*> bookImages() const;

    Busy::Token menuVisit_;  // the first visit takes no touch in the world
};

}  // namespace td
