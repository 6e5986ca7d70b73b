// The canteen hall. First entry: a "lunch time" card fades away piece by piece, the chosen child
// walks in to the counter and the counter scene opens. Second entry, with a food chosen there:
// the child sits at the table with it, a tap on the food zooms in, the child eats and walks away,
// and the next button leads on to the playground.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class CanteenScene : public DragDropScene {
public:
    TD_SCRIPT(CanteenScene)
    void bind(Fields& f) override;
    void start() override;

    // Bound to the next button of the meal: a later visit starts with the walk-in again.
    void resetSceneVariables();

    // Set once a food is chosen at the counter: the hall then serves it instead of the walk-in.
    static inline Static<bool> isEatableSelected{"CanteenScene.isEatableSelected"};

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharactersSide;   // walk in from outside the view
    std::vector<ObjRef> arrayOfCharactersFront;  // seated at the table, with a child "ItemPlace"
    ObjRef endPlate;
    std::vector<ObjRef> arrayOfItemsInPlate;     // one per food, in the counter's order
    AudioClip walkingSound, eatingSound;
    ObjRef introPopUp;                           // its sprites fade away one after another
    ObjRef eatItemArea;                          // a collider on the food: the tap
    std::vector<AudioClip> sounds_lines;         // [0] with the card, [1] after eating
    HintPath foodHint{{-4.45f, -2.5f, 0}, 130, {-4.45f, -2.41f, 0}};

    // --- state ---------------------------------------------------------------------------------
    ObjRef currentCharacterSide, currentCharacterFront;
    bool tapUsed = false;

    static constexpr Vec3 kCounter{2.67f, -2.84f, 0};
    static constexpr Vec3 kZoomTo{-4.29f, -2.57f, 0};
    static constexpr float kZoomSize = 2.13f;
    static constexpr Vec3 kLeaveFrom{-2.98f, -2.9f, 0};
    static constexpr float kLeaveToX = -15.5f;

protected:
    bool offers(Object& o) override;
    void onTapped(Object& target) override;

private:
    Routine intro();
    Routine leave();
    void serve();
    void say(size_t line);
};

}  // namespace td
