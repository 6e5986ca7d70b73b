/*
 * Checks the life of a particle effect, from the call that plays it to the death of its last
 * particle. A small tree holds one emitter, and each test sets the effect's fields, plays it and
 * then steps the whole tree by hand with a seeded random source. The results are read from the
 * effect's own particle list. Emission and live particles are tracked separately, so an effect can
 * have stopped emitting and still count as playing.
 */
#include "platform/anim/particles.h"

#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/object.h"

namespace td {
namespace {

// The emitter sits below a moved holder so that its local and world positions differ.
class Particles : public ::testing::Test {
protected:
    Object root{"root"};
    Object* fx = nullptr;
    // A fixed seed makes a failure repeatable.
    Random random{7};

    void SetUp() override {
        Object* holder = root.createChild("holder");
        holder->localPosition = {2, 1, 0};
        fx = holder->createChild("fx");
        fx->localPosition = {1, 0, 0};  // world (3, 1)
        fx->particles = std::make_unique<ParticleEffect>();
    }
    ParticleEffect& effect() { return *fx->particles; }
    // Stops a hair before `seconds`, so that rounding in the summed `t` cannot add a tick.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kTickSeconds) updateParticles(root, kTickSeconds, random);
    }
    size_t live() { return effect().particles.size(); }
};

// The area is centred on the emitter, so a size of 1 by 0.5 allows at most 0.5 and 0.25 to either
// side of (3, 1).
TEST_F(Particles, BurstSpawnsAtTheWorldPositionInsideTheSpawnArea) {
    effect().burst = 12;
    // Without speed, only the spawn area can spread the particles.
    effect().speed = {0, 0};
    effect().spawnArea = {1, 0.5f};
    particles::play(*fx);
    updateParticles(root, 0, random);  // paused: the burst waits
    EXPECT_EQ(live(), 0u);
    run(kTickSeconds);
    ASSERT_EQ(live(), 12u);
    for (const Particle& p : effect().particles) {
        EXPECT_LE(std::fabs(p.position.x - 3), 0.5f);
        EXPECT_LE(std::fabs(p.position.y - 1), 0.25f);
    }
    fx->localPosition.x = -10;  // particles live in the world: moving the emitter leaves them
    run(kTickSeconds);
    EXPECT_NEAR(effect().particles[0].position.x, 3, 0.5f);
}

// The burst is born in the first tick and lives 0.5 s. At 0.3 s emission, 0.2 s long, has ended
// but the particles are still young; at 0.55 s they are past their lifetime and the list is empty.
TEST_F(Particles, EndsWhenEmissionAndTheLastLifetimeAreOver) {
    effect().burst = 5;
    effect().duration = 0.2f;
    effect().lifetime = {0.5f, 0.5f};
    particles::play(*fx);
    run(0.3f);
    EXPECT_FALSE(effect().playing);  // emission is over...
    EXPECT_TRUE(particles::isPlaying(*fx));  // ...but the particles still fly
    run(0.25f);
    EXPECT_FALSE(particles::isPlaying(*fx));
    EXPECT_EQ(live(), 0u);
}

TEST_F(Particles, RateEmitsOverTheDurationAndLoopsBurstEachCycle) {
    effect().burst = 0;
    effect().rate = 30;
    // Longer than the test, so nothing dies and the live count equals the number born.
    effect().lifetime = {10, 10};
    particles::play(*fx);
    run(2);
    EXPECT_NEAR(static_cast<int>(live()), 30, 1);  // one second of emission, then done

    // Clears out the first half's particles, which would otherwise be counted with the bursts.
    effect().particles.clear();
    effect().rate = 0;
    effect().burst = 4;
    effect().loop = true;
    particles::play(*fx);
    run(2.5f);
    EXPECT_EQ(live(), 12u);  // the play's burst, then one per finished cycle
    EXPECT_TRUE(effect().playing);
}

// A plain stop ends emission only. The particles finish their half second, and the effect counts
// as playing until the last one is gone.
TEST_F(Particles, StopLetsLiveParticlesDieOut) {
    effect().rate = 60;
    effect().loop = true;
    effect().lifetime = {0.5f, 0.5f};
    particles::play(*fx);
    run(0.3f);
    size_t before = live();
    // The rate alone gives about 18 in 0.3 s, so passing 20 relies on the effect's default burst,
    // which this test leaves in place.
    ASSERT_GT(before, 20u);
    particles::stop(*fx);
    run(kTickSeconds);
    EXPECT_LE(live(), before);  // nothing new is born
    EXPECT_TRUE(particles::isPlaying(*fx));
    run(0.5f);
    EXPECT_FALSE(particles::isPlaying(*fx));

    particles::play(*fx);
    run(0.1f);
    // The second argument also drops the live particles: the effect is over at once, without
    // another tick.
    particles::stop(*fx, true);
    EXPECT_FALSE(particles::isPlaying(*fx));
}

// Both the burst of 50 and the steady rate run into the cap of 10. With a lifetime of 5 s nothing
// dies in these 60 ticks, so the list fills up and stays full.
TEST_F(Particles, NeverMoreThanMaxParticles) {
    effect().burst = 50;
    effect().rate = 100;
    effect().loop = true;
    effect().duration = 0.1f;
    effect().lifetime = {5, 5};
    effect().maxParticles = 10;
    particles::play(*fx);
    for (int i = 0; i < 60; ++i) {
        run(kTickSeconds);
        ASSERT_LE(live(), 10u);
    }
    EXPECT_EQ(live(), 10u);
}

// Halfway through a lifetime of 1 s, alpha has gone from 0.8 to 0.4 and the size is half its
// start. Gravity 2 over 0.5 s gives a speed of -1 and a fall of about 0.25, which the last check
// tests with 0.2 to leave room for stepping error.
TEST_F(Particles, AgeingFadesShrinksAndFalls) {
    effect().burst = 1;
    effect().lifetime = {1, 1};
    effect().speed = {0, 0};
    effect().gravity = 2;
    effect().shrink = true;
    // Both ends of the colour range are equal, so the random pick between them cannot change the
    // result.
    effect().colorA = effect().colorB = {1, 0, 0, 0.8f};
    particles::play(*fx);
    run(0.5f + kTickSeconds);  // born in the first tick, half a second old now
    ASSERT_EQ(live(), 1u);
    const Particle& p = effect().particles[0];
    EXPECT_NEAR(p.age, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.4f, 1e-3f);
    EXPECT_NEAR(p.size, p.startSize * 0.5f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -1, 1e-3f);
    EXPECT_LT(p.position.y, 1 - 0.2f);
}

TEST_F(Particles, PlayOnStartWaitsUntilActive) {
    effect().playOnStart = true;
    effect().burst = 3;
    // Switches off the holder, not the emitter: a parent's state counts too.
    fx->parent()->setActive(false);
    run(0.5f);
    EXPECT_EQ(live(), 0u);
    fx->parent()->setActive(true);
    run(kTickSeconds);
    EXPECT_EQ(live(), 3u);
}

// Each call builds its own object and random source, so the seed is the only thing that differs
// between two runs.
TEST(ParticlesSeed, SameSeedSameParticles) {
    auto spray = [](uint64_t seed) {
        Object o("fx");
        o.particles = std::make_unique<ParticleEffect>();
        o.particles->rate = 40;
        o.particles->spawnArea = {2, 2};
        o.particles->colorA = Color::black();
        particles::play(o);
        Random r(seed);
        for (int i = 0; i < 30; ++i) updateParticles(o, kTickSeconds, r);
        std::vector<float> out;
        for (const Particle& p : o.particles->particles)
            out.insert(out.end(), {p.position.x, p.position.y, p.velocity.x, p.size, p.color.r, p.lifetime});
        return out;
    };
    // Compared exactly, without a tolerance, since the same steps on the same numbers must give
    // the same floats.
    EXPECT_EQ(spray(3), spray(3));
    // Also proves that the particles were recorded at all: two empty lists would be equal.
    EXPECT_NE(spray(3), spray(4));
}

}  // namespace
}  // namespace td
