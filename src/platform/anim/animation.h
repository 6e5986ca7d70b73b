// Advances the animators and particle effects of a tree. (Skeleton: the anim module fills this in.)
#pragma once

namespace td {

class Object;
class Random;

void updateAnimators(Object& root, float dt);
void updateParticles(Object& root, float dt, Random& random);

}  // namespace td
