// The title that drops into view as a game opens, stays a moment and rises out of the pictures'
// way: along y to `firstY` over 1 s, a 2 s pause, then to `secondY` over 1 s.
#pragma once
#include "platform/tween/sequence.h"

namespace td {

class Object;
class Script;

Sequence dropIntroTitle(const Script& owner, Object& title, float firstY, float secondY);

}  // namespace td
