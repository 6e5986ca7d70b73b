#include "platform/anim/animation.h"

#include "platform/scene/components.h"

namespace td {
std::shared_ptr<const AnimController> loadAnimController(const std::string& file, std::string&) {
    auto c = std::make_shared<AnimController>();
    c->file = file;
    return c;
}
void updateAnimators(Object&, float) {}
void updateParticles(Object&, float, Random&) {}
const AnimState* AnimController::find(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}
void Animator::play(const std::string& stateName) {
    state = stateName;
    time = 0;
    finished = false;
}
}  // namespace td

#include "platform/anim/particles.h"
#include "platform/scene/object.h"
namespace td::particles {
void play(Object& o) {
    if (o.particles) o.particles->playing = true;
}
void stop(Object& o, bool clear) {
    if (!o.particles) return;
    o.particles->playing = false;
    if (clear) o.particles->particles.clear();
}
bool isPlaying(const Object& o) { return o.particles && o.particles->isPlaying(); }
}  // namespace td::particles
