/*
 * Turns the child's landings into counted bounces, using the child's flight number to tell a new
 * landing from a repeated touch. A counted bounce starts a jump animation, stretches the mat and
 * reports to TrampolineScene; leaving the mat starts the timer that restores it.
 */
#include "scenes/playground/trampoline_collider.h"

#include "platform/engine.h"
#include "platform/scene/object.h"
#include "scenes/playground/trampoline_characters.h"
#include "scenes/playground/trampoline_scene.h"

namespace td {

void TrampolineCollider::bind(Fields& f) {
    f.field("arrayOfAnimationClipNames", arrayOfAnimationClipNames).field("arrayOfTampolineFrames", arrayOfTampolineFrames);
    f.field("bounces", bounces).state();
}

void TrampolineCollider::awake() { contactTags = {"Character"}; }

void TrampolineCollider::onCollisionEnter(Object* other) {
    auto* kid = other->script<trampoline_characters>();
    // A second touch in the same landing, or a child met from the side, is no bounce.
    if (!kid || kid->flight() == countedFlight_ || !kid->landsOn(*object())) return;
    // The child's flight starts at 1 and this at 0, so the very first landing counts.
    countedFlight_ = kid->flight();
    ++bounces;
    if (other->animator && !arrayOfAnimationClipNames.empty()) {
        const int i = engine().random.range(0, static_cast<int>(arrayOfAnimationClipNames.size()));
        other->animator->play(arrayOfAnimationClipNames[static_cast<size_t>(i)]);
    }
    // A timer left from the last exit would otherwise bring back the resting mat during this
    // contact.
    settle_.kill();
    showFrame(1);
    if (TrampolineScene* scene = TrampolineScene::instance()) scene->bounced();
}

void TrampolineCollider::onCollisionExit(Object*) {
    settle_.kill();
    settle_ = after(kStretchAfter, [this] { showFrame(0); });
}

void TrampolineCollider::showFrame(size_t i) {
    Object* o = object();
    if (o->sprite && i < arrayOfTampolineFrames.size()) o->sprite->image = arrayOfTampolineFrames[i].path;
}

}  // namespace td
