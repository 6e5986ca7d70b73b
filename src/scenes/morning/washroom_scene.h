// The washroom hub. The child comes here four times a morning: the hand points at the toilet,
// then the basin, then the bath, each tap walking the character there; after the bath the child
// rubs the water drops off with the towel and the next button walks the character home.
#pragma once
#include <vector>

#include "interaction/legacy_drag_drop_scene.h"
#include "platform/scene/statics.h"

namespace td {

class WashroomScene : public LegacyDragDropScene {
public:
    TD_SCRIPT(WashroomScene)
    void bind(Fields& f) override;
    void start() override;

    void OnTouchBegin() override;
    void OnTouchMoved() override;
    void OnTouchEnded() override;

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
    ObjRef toiletBox, facewashBox, bathBox;
    ObjRef towelObject;
    std::vector<ObjRef> arrayOfWaterDrops;
    AudioClip walkingSound;
    std::vector<AudioClip> sounds_lines;  // [0] back from the bath, [1] all dry

    ObjRef CurrentCharacter;
    ObjRef currentCharacterWithoutCloth;

    static constexpr float kDryStep = 0.02f;  // drop opacity lost per tick under the towel

private:
    struct StagePlan {
        ObjRef box;
        Vec3 walkTarget;
        float walkSeconds;
        const char* scene;
    };
    StagePlan plan() const;
    void walkToFixture();
    void dryDrops(const Object& towel);
    void allDry(Object& towel);
    void playLine(size_t index);

    Stage stage_ = Stage::Toilet;
};

}  // namespace td
