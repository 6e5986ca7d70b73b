// The washroom hub. The child comes here four times a morning: the hand points at the toilet,
// then the basin, then the bath, each tap walking the character there; after the bath the child
// rubs the water drops off with the towel and the next button walks the character home.
#pragma once
#include <vector>

#include "interaction/drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class WashroomScene : public DragDropScene {
public:
    TD_SCRIPT(WashroomScene)
    void bind(Fields& f) override;
    void start() override;

    // The next button: the wet child walks off and the day goes on in the bedroom.
    void goToHome();

    // Set by the toilet, face-wash and bath scenes; all three are cleared by the walk home.
    static inline Static<bool> isToiletDone{"WashroomScene.isToiletDone"};
    static inline Static<bool> isFacewashDone{"WashroomScene.isFacewashDone"};
    static inline Static<bool> isBathDone{"WashroomScene.isBathDone"};
    // Set by the walk home (and the dress-up scene): the bedroom then packs the bag and dresses.
    static inline Static<bool> isBathSceneCompleted{"WashroomScene.isBathSceneCompleted"};

    enum class Stage { Toilet, Facewash, Bath, Drying };
    Stage stage() const { return stage_; }

    // --- set with the scene ------------------------------------------------------------------
    std::vector<ObjRef> arrayOfCharacters;                // dressed, side view
    std::vector<ObjRef> arrayOfCharactersWithoutClothes;  // undressed and wet, front view
    ObjRef toiletBox, facewashBox, bathBox;               // tap areas, one per visit
    ObjRef towelObject;
    std::vector<ObjRef> arrayOfWaterDrops;  // rub areas; a dried drop leaves the list
    AudioClip walkingSound;
    std::vector<AudioClip> sounds_lines;  // [0] back from the bath, [1] all dry
    HintPath toiletHint, facewashHint, bathHint;

    ObjRef CurrentCharacter;
    ObjRef currentCharacterWithoutCloth;

protected:
    bool offers(Object& part) override;
    void onTapped(Object& box) override;
    void onPickedUp(Object& towel) override;
    void onDragged(Object& towel) override;
    void onRubbedFull(Object& towel, RubArea& drop) override;
    void onReleased(Object& towel) override;

private:
    struct StagePlan {
        ObjRef box;
        Vec3 stand;
        bool mirrored;
        const HintPath* hint;
        Vec3 walkTarget;
        float walkSeconds;
        const char* scene;
    };
    StagePlan plan() const;
    void allDry(Object& towel);
    void letGo(Object& towel, bool home);
    void playLine(size_t index);

    Stage stage_ = Stage::Toilet;
};

}  // namespace td
