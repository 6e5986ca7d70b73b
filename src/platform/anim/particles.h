// Particle effects, played and stopped by scripts.
#pragma once

namespace td {
class Object;
namespace particles {
void play(Object& object);
void stop(Object& object, bool clear = false);
bool isPlaying(const Object& object);
}  // namespace particles
}  // namespace td
