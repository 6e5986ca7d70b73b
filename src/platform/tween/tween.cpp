#include "platform/tween/tween.h"

namespace td {
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::update(float, float) {}
void TweenManager::clear() {}
void TweenManager::killAll(ObjRef) {}
size_t TweenManager::count() const { return 0; }
}  // namespace td
