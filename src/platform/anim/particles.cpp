/*
 * Creates, moves and removes the particles of each active object in a tree. For each effect
 * update() handles the automatic start, ages what is flying, then emits the pending burst and the
 * steady stream, and finally closes or restarts the cycle. Ageing comes before emission, so new
 * particles keep their starting values for the tick they are born in. The functions play() and
 * stop() set the flags and timers that update() acts on.
 */
#include "platform/anim/particles.h"

#include <cmath>

#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace td {
namespace {

void emit(Object& o, ParticleEffect& fx, int count, Random& rnd) {
    Vec2 origin = o.position().xy();
    float turn = o.eulerAngles().z;  // the spray turns with its object
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(fx.particles.size()) < fx.maxParticles; ++i) {
        Particle p;
        // The area is centred on the object: a width of 4 gives offsets from -2 to 2.
        p.position = origin + Vec2{rnd.range(-0.5f, 0.5f) * fx.spawnArea.x, rnd.range(-0.5f, 0.5f) * fx.spawnArea.y};
        float angle = (rnd.range(fx.angle.min, fx.angle.max) + turn) * kDeg2Rad;
        float speed = rnd.range(fx.speed.min, fx.speed.max);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // Kept above zero because age() divides by it.
        p.lifetime = std::max(rnd.range(fx.lifetime.min, fx.lifetime.max), 1e-3f);
        p.startSize = p.size = rnd.range(fx.size.min, fx.size.max);
        p.rotation = rnd.range(0.0f, 360.0f);
        p.spin = rnd.range(fx.spin.min, fx.spin.max);
        p.startColor = p.color = Color::lerp(fx.colorA, fx.colorB, rnd.value());
        p.image = fx.images.size() > 1 ? rnd.range(0, static_cast<int>(fx.images.size())) : 0;
        fx.particles.push_back(p);
    }
}

void age(ParticleEffect& fx, float dt) {
    // The test also does the ageing; erase_if calls it exactly once per particle. Survivors have
    // age below lifetime, so `life` stays under 1.
    std::erase_if(fx.particles, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
    for (Particle& p : fx.particles) {
        p.velocity.y -= fx.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        float life = p.age / p.lifetime;
        // Worked out from the starting values each tick, so nothing accumulates: alpha 0.8 at a
        // quarter of the life gives 0.6.
        p.color = p.startColor;
        if (fx.fadeOut) p.color.a = p.startColor.a * (1 - life);
        p.size = fx.shrink ? p.startSize * (1 - life) : p.startSize;
    }
}

void update(Object& o, ParticleEffect& fx, float dt, Random& rnd) {
    if (fx.playOnStart && !fx.autoStarted) {
        fx.autoStarted = true;
        particles::play(o);
    }
    if (dt <= 0) return;  // paused: nothing moves, nothing is born
    age(fx, dt);
    if (!fx.playing) return;
    if (fx.burstPending) {
        fx.burstPending = false;
        emit(o, fx, fx.burst, rnd);
    }
    // The fraction is carried on: 25 per second at a step of 0.05 is 1.25 a tick, so four ticks
    // emit 5 particles, not 4.
    fx.emitCarry += fx.rate * dt;
    int due = static_cast<int>(fx.emitCarry);
    fx.emitCarry -= static_cast<float>(due);
    emit(o, fx, due, rnd);
    fx.emitTime += dt;
    if (fx.emitTime < fx.duration) return;
    // A zero duration ends after its first burst even when looping, which also keeps fmod from
    // dividing by zero.
    if (fx.loop && fx.duration > 0) {
        fx.emitTime = std::fmod(fx.emitTime, fx.duration);
        emit(o, fx, fx.burst, rnd);  // each cycle opens with its burst
    } else {
        fx.playing = false;
    }
}

void walk(Object& o, float dt, Random& rnd) {
    if (!o.activeSelf()) return;  // a hidden effect waits, as it is not drawn either
    if (o.particles) update(o, *o.particles, dt, rnd);
    for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], dt, rnd);
}

}  // namespace

void updateParticles(Object& root, float dt, Random& random) { walk(root, dt, random); }

namespace particles {
// Calling this before the first update of a playOnStart effect is harmless: update() calls it
// again and sets the same values, so the burst still goes out once.
void play(Object& o) {
    if (!o.particles) return;
    ParticleEffect& fx = *o.particles;
    fx.playing = true;
    fx.burstPending = true;
    fx.emitTime = 0;
    fx.emitCarry = 0;
}
void stop(Object& o, bool clear) {
    if (!o.particles) return;
    o.particles->playing = false;
    o.particles->burstPending = false;
    o.particles->autoStarted = true;  // a stopped playOnStart effect stays stopped
    if (clear) o.particles->particles.clear();
}
bool isPlaying(const Object& o) { return o.particles && o.particles->isPlaying(); }
}  // namespace particles

}  // namespace td
