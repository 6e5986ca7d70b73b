// Advances the animators and particle effects of a tree. (Skeleton: the anim module fills this in.)
#pragma once
#include <memory>
#include <string>

namespace td {

class Object;
class Random;
struct AnimController;

// Reads an animation file (states made of keyframe tracks). Null and `error` set on failure.
std::shared_ptr<const AnimController> loadAnimController(const std::string& file, std::string& error);

void updateAnimators(Object& root, float dt);
void updateParticles(Object& root, float dt, Random& random);

}  // namespace td
