/*
 * Builds the title's whole motion as one sequence made from the owner script, and returns it so
 * the caller can chain further steps after the last move.
 */
#include "interaction/intro_title.h"

#include "platform/scene/script.h"
#include "platform/tween/tween.h"

namespace td {

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kStaySeconds = 2.0f;
}  // namespace

Sequence dropIntroTitle(const Script& owner, Object& title, float firstY, float secondY) {
    return owner.sequence()
        .then(tween::moveY(title, firstY, kMoveSeconds))
        .wait(kStaySeconds)
        .then(tween::moveY(title, secondY, kMoveSeconds));
}

}  // namespace td
