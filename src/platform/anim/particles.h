// Particle effects, played and stopped by scripts. The effects themselves advance in
// updateParticles (animation.h); particles live in world coordinates, so an emitter that moves
// leaves its trail behind.
#pragma once

namespace td {
class Object;
namespace particles {
// Starts (or restarts) emission: the burst goes out on the next update, then `rate` per second
// for `duration`. Particles already flying are kept.
void play(Object& object);
// Stops emitting; live particles finish their lives unless `clear` removes them at once.
void stop(Object& object, bool clear = false);
// Emitting, or particles still alive.
bool isPlaying(const Object& object);
}  // namespace particles
}  // namespace td
