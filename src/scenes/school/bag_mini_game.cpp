#include "scenes/school/bag_mini_game.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "scenes/morning/bedroom_scene.h"
#include "services/sound_manager.h"

namespace td {

namespace {
constexpr const char* kBagScene = "school_bag mini game";

void setImage(Object* o, const std::vector<SpriteAsset>& list, int i) {
    if (!o || !o->sprite || list.empty()) return;
    // A bag number the lists do not have (an old or edited save) shows the first bag.
    size_t k = i >= 0 && i < static_cast<int>(list.size()) ? static_cast<size_t>(i) : 0;
    o->sprite->image = list[k].path;
}
}  // namespace

void bag_mini_game::bind(Fields& f) {
    bindCommon(f);
    f.field("arrayOfItems_sounds", arrayOfItems_sounds)
        .field("bag", bag)
        .field("bags_arr", bags_arr)
        .field("bags_arr_front", bags_arr_front)
        .field("start_Sound", start_Sound)
        .optional()
        .field("end_Sound", end_Sound)
        .optional();
}

void bag_mini_game::start() {
    LineMatchGame::start();
    Object* b = bag.get();
    setImage(b, bags_arr, BedroomScene::currentBagNumber);
    if (b && b->childCount() > 0) setImage(b->child(0), bags_arr_front, BedroomScene::currentBagNumber);
    if (engine().scenes.currentName() == kBagScene) startRoutine(quietStart());
}

Routine bag_mini_game::quietStart() {
    if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(start_Sound);
    stop = true;
    co_await wait(2.2f);
    stop = false;
}

void bag_mini_game::onPickUp(int index) {
    if (index < static_cast<int>(arrayOfItems_sounds.size()))
        if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(arrayOfItems_sounds[static_cast<size_t>(index)]);
}

void bag_mini_game::eraseExtra(int index) {
    if (index < static_cast<int>(arrayOfItems_sounds.size()))
        arrayOfItems_sounds.erase(arrayOfItems_sounds.begin() + index);
}

void bag_mini_game::onMatch(Object& source, Object& destination, bool) {
    ObjRef s = &source, d = &destination;
    tween::scale(source, 1.2f, 0.5f).onComplete([s] {
        if (Object* o = s.get()) tween::scale(*o, 0.0f, 1.0f);
    });
    tween::scale(destination, 1.2f, 0.5f).onComplete([this, d] {
        Object* o = d.get();
        if (!o) return;
        tween::rotateBy(*o, 360.0f, 1.0f);
        tween::scale(*o, 0.0f, 1.5f);
        tween::jumpLocal(*o, {-9.07f, -0.47f, 0}, 4, 1, 1.0f).onComplete([this, d] {
            if (Object* gone = d.get()) burstAt(*gone);
            // Each jump that lands after the last match runs the finish; the line plays once.
            if (arrayOfSources.empty()) finish();
        });
    });
}

void bag_mini_game::finish() {
    if (Object* b = nextButton.get()) b->setActive(true);
    stop = false;
    if (!end_Sound.empty() && !endSoundPlayed) {
        endSoundPlayed = true;
        if (SoundManager* sm = SoundManager::instance()) sm->PlayEffect(end_Sound);
    }
    if (Object* b = bag.get()) tween::move(*b, {-0.21f, -1.46f, 0}, 1.0f).delay(2.0f);
    BedroomScene::isBagPackDone = true;
}

}  // namespace td
