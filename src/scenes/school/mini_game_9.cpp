#include "scenes/school/mini_game_9.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/particles.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
ObjRef running;  // the object of the game that started last

constexpr float kJumpSeconds = 1.0f;
constexpr float kSinkSeconds = 0.4f;
constexpr Vec2 kBounceOff{2.5f, 3.0f};  // a wrong thing flung aside, away from the basket's middle
}  // namespace

void MiniGame_9::bind(Fields& f) {
    bindKit(f);
    f.field("bucketObject", bucketObject).field("arrayOfFruits", arrayOfFruits).field("loadingBar", loadingBar);
    f.field("introLine", introLine).optional()
        .field("killLineY", killLineY).optional()
        .field("keepCaught", keepCaught).optional();
    f.field("isWin", isWin).state();
}

void MiniGame_9::awake() { running = object()->ref(); }

MiniGame_9* MiniGame_9::instance() {
    Object* o = running.get();
    return o ? o->script<MiniGame_9>() : nullptr;
}

void MiniGame_9::start() {
    DragDropScene::start();
    if (Object* bar = loadingBar.get(); bar && bar->image) bar->image->setFillAmount(0);
    sound::say(introLine);
    startRoutine(dropping());
}

Routine MiniGame_9::dropping() {
    for (;;) {
        drop();
        co_await wait(kDropEvery);
    }
}

void MiniGame_9::drop() {
    Scene* s = scene();
    if (!s || arrayOfFruits.empty()) return;
    const size_t pick = static_cast<size_t>(engine().random.range(0, static_cast<int>(arrayOfFruits.size())));
    Object* templ = arrayOfFruits[pick].get();
    if (!templ) return;
    Object* thing = s->instantiate(*templ, templ->parent());
    thing->setActive(true);
    thing->setPosition({engine().random.range(-kDropHalfWidth, kDropHalfWidth), kDropY, 0});
    if (thing->body) thing->body->gravityScale = kGravityScale;
    falling_.push_back({thing->ref()});
}

// Things that missed the basket are gone once they fall past the bottom, so the tree can drop
// for as long as the child plays without the scene filling up.
void MiniGame_9::update() {
    std::erase_if(falling_, [this](const Falling& f) {
        Object* o = f.thing.get();
        if (!o) return true;
        if (o->position().y >= killLineY) return false;
        o->destroy();
        return true;
    });
    std::erase_if(caught_, [](const ObjRef& r) { return !r; });
}

void MiniGame_9::touchedBucket(Object& other) {
    // Each thing counts once: a wrong one resting on the rim must not drain the bar tick after tick.
    auto it = std::find_if(falling_.begin(), falling_.end(), [&other](const Falling& f) { return f.thing.get() == &other; });
    if (it == falling_.end() || it->counted) return;
    if (other.tag == kCatchTag) {
        falling_.erase(it);
        caught(other);
        return;
    }
    it->counted = true;
    wrong(other);
}

void MiniGame_9::caught(Object& thing) {
    cheerUp();
    Object* bucket = bucketObject.get();
    thing.body.reset();
    thing.collider.reset();
    if (!bucket) return;
    Object* point = bucket->child("Point");
    thing.setParent(bucket, true);
    const ObjRef ref = thing.ref();
    tween::rotate(thing, 0.0f, kJumpSeconds);
    tween::jumpLocal(thing, point ? point->localPosition : Vec3{}, 1, 1, kJumpSeconds).onComplete(*this, [this, ref] {
        if (Object* t = ref.get()) landed(*t);
    });
}

void MiniGame_9::landed(Object& thing) {
    Object* bucket = bucketObject.get();
    sound::hit();
    if (Object* ps = hitPS.get(); ps && bucket) {
        ps->setPosition(bucket->position());
        particles::play(*ps);
    }
    addToBar(kStep);
    // The basket shows the last few catches; older ones sink into it.
    caught_.push_back(thing.ref());
    while (caught_.size() > static_cast<size_t>(std::max(keepCaught, 0))) {
        if (Object* old = caught_.front().get()) {
            tween::kill(*old);
            tween::scale(*old, 0.0f, kSinkSeconds).onComplete(*old, [old] { old->destroy(); });
        }
        caught_.erase(caught_.begin());
    }
}

void MiniGame_9::wrong(Object& thing) {
    sound::click();
    if (!isWin) addToBar(-kStep);
    // It falls on through the basket's side, flung away from the middle so it reads as "not this".
    if (thing.collider) thing.collider->enabled = false;
    Object* bucket = bucketObject.get();
    const float side = bucket && thing.position().x < bucket->position().x ? -1.0f : 1.0f;
    if (thing.body) physics::setVelocity(thing, {side * kBounceOff.x, kBounceOff.y});
}

void MiniGame_9::addToBar(float amount) {
    Object* bar = loadingBar.get();
    if (!bar || !bar->image) return;
    // Steps of a tenth, kept on the tenth so ten net catches fill the bar whatever came between.
    const float filled = std::round((bar->image->fillAmount + amount) * 10.0f) / 10.0f;
    bar->image->setFillAmount(filled);
    if (bar->image->fillAmount >= 1.0f) {
        isWin = true;
        revealNextButton();
    }
}

void MiniGame_9::onReleased(Object& bucket) {
    release();  // the basket stays where the finger left it
    tween::restart(bucket);
}

void MiniGame_9_bucket::onCollisionEnter(Object* other) {
    if (MiniGame_9* game = MiniGame_9::instance(); game && other) game->touchedBucket(*other);
}

void MiniGame_9_bucket::onTriggerEnter(Object* other) { onCollisionEnter(other); }

}  // namespace td
