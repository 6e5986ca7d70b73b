#include "scenes/school/bag_mini_game.h"

#include "platform/anim/particles.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "scenes/morning/bedroom_scene.h"
#include "services/sound.h"

namespace td {

namespace {
void setImage(Object* o, const std::vector<SpriteAsset>& list, int i) {
    if (!o || !o->sprite || list.empty()) return;
    // A bag number the lists do not have (an old or edited save) shows the first bag.
    size_t k = i >= 0 && i < static_cast<int>(list.size()) ? static_cast<size_t>(i) : 0;
    o->sprite->image = list[k].path;
}
}  // namespace

void bag_mini_game::bind(Fields& f) {
    bindLines(f);
    f.field("arrayOfItems_sounds", arrayOfItems_sounds)
        .field("bag", bag)
        .field("bags_arr", bags_arr)
        .field("bags_arr_front", bags_arr_front)
        .field("start_Sound", start_Sound)
        .optional()
        .field("end_Sound", end_Sound)
        .optional();
    f.field("endSoundPlayed", endSoundPlayed).state();
}

void bag_mini_game::start() {
    LineMatchGame::start();
    Object* b = bag.get();
    setImage(b, bags_arr, BedroomScene::currentBagNumber);
    if (b && b->childCount() > 0) setImage(b->child(0), bags_arr_front, BedroomScene::currentBagNumber);
    if (inBagScene()) startRoutine(quietStart());
}

// The welcome is heard out before the first line can be drawn.
Routine bag_mini_game::quietStart() {
    auto quiet = busy();
    sound::say(start_Sound);
    co_await wait(2.2f);
}

void bag_mini_game::onPickedUp(Object& source) {
    LineMatchGame::onPickedUp(source);
    if (auto i = static_cast<size_t>(selectedIndex); i < arrayOfItems_sounds.size()) sound::say(arrayOfItems_sounds[i]);
}

void bag_mini_game::eraseExtra(size_t index) {
    if (index < arrayOfItems_sounds.size()) arrayOfItems_sounds.erase(arrayOfItems_sounds.begin() + static_cast<long>(index));
}

void bag_mini_game::onMatch(Object& source, Object& destination, bool) {
    sequence().then(tween::scale(source, 1.2f, 0.5f)).then(tween::scale(source, 0.0f, 1.0f));
    // The thing lands in the bag (a point in its parent's space) while it is still shrinking.
    sequence()
        .then(tween::scale(destination, 1.2f, 0.5f))
        .then(tween::jumpLocal(destination, {-9.07f, -0.47f, 0}, 4, 1, 1.0f).onComplete(destination, [this, &destination] {
            landed(destination);
        }))
        .with(tween::rotateBy(destination, 360.0f, 1.0f))
        .with(tween::scale(destination, 0.0f, 1.5f));
}

// Each jump that lands after the last match packs again; the closing line plays once.
void bag_mini_game::landed(Object& thing) {
    if (Object* ps = hitPS.get()) {
        ps->setPosition(thing.position());
        particles::play(*ps);
    }
    if (!arrayOfSources.empty()) return;
    revealNextButton();
    if (!end_Sound.empty() && !endSoundPlayed) {
        endSoundPlayed = true;
        sound::say(end_Sound);
    }
    if (Object* b = bag.get()) tween::move(*b, {-0.21f, -1.46f, 0}, 1.0f).delay(2.0f);
    BedroomScene::isBagPackDone = true;
}

}  // namespace td
