/*
 * Checks the life of a particle burst: birth at the object, motion and fading, the end after the
 * duration, looping, and clearing on stop or deactivation. The fixture builds one effect with a
 * 0.5 s duration and 12 particles, and the tests drive it with Play and world steps. Patterns must
 * be repeatable without using the engine's own random generator, which is compared with a copy
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/graphics/ParticleEffect.h"
#include "tests/support/TestWorld.h"

using namespace engine;

class ParticleEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestWorld::WithScene([this](Scene& s) {
            GameObject* o = s.Create("FoodParticle");
            o->transform.SetPosition({1, 2, 3});
            effect = o->AddComponent<ParticleEffect>();
            effect->duration = 0.5f;
            effect->burstCount = 12;
        });
    }
    std::unique_ptr<TestWorld> world;
    ParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, BurstFliesOutAndStopsAfterTheDuration) {
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->particles().empty());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->playCount(), 1);
    ASSERT_EQ(effect->particles().size(), 12u);
    for (const auto& p : effect->particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 3)) << "born at the object";
    // Three frames are 0.05 s, a tenth of the duration, so the particles are still rising and only
    // partly faded.
    world->Step(3);
    for (const auto& p : effect->particles()) {
        EXPECT_NE(p.position, glm::vec3(1, 2, 3));
        EXPECT_GT(p.position.y, 2.0f) << "thrown upward at first";
        EXPECT_LT(p.color.a, 1.0f) << "fading";
    }
    // Brings the total to about 0.55 s, just past the end of the burst.
    world->StepSeconds(0.5f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->particles().empty());
}

TEST_F(ParticleEffectTest, SameSeedSamePatternAndPlayingDoesNotDrawFromTheGameRandom) {
    RandomState& random = world->engine().random();
    // A copy by value at the same point in the sequence. One draw by Play or the frames from the
    // engine's generator would make the two Next results differ.
    RandomState copy = random;
    effect->Play();
    world->Step(10);
    // Copied, because the effect's own particles change when it plays again below.
    const auto first = effect->particles();
    EXPECT_EQ(random.Next(), copy.Next()) << "the game's random sequence is untouched";

    ParticleEffect* twin = world->scene().Create("FoodParticle")->AddComponent<ParticleEffect>();
    twin->transform().SetPosition({1, 2, 3});
    twin->duration = 0.5f;
    twin->burstCount = 12;
    // Same name, same play count: the same burst.
    twin->Play();
    // The twin covers the same 10 frames of time in one call, so velocities are compared with a
    // small tolerance instead of exactly.
    twin->Simulate(10.0f / 60.0f);
    ASSERT_EQ(twin->particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(glm::distance(twin->particles()[i].velocity, first[i].velocity), 0.0f, 1e-3f);

    twin->Play();  // the second play varies the pattern
    // Both effects are now on their second play with the same name, so the new seed is what sets
    // them apart.
    effect->seed = 99;
    effect->Play();
    EXPECT_NE(twin->particles()[0].velocity, effect->particles()[0].velocity);
}

TEST_F(ParticleEffectTest, StopAndDeactivationClearIt) {
    effect->Play();
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->particles().empty());

    effect->Play();
    effect->gameObject().SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    EXPECT_FALSE(effect->isPlaying()) << "an inactive effect does not play";
    // Two plays were accepted; the one refused while inactive is not counted.
    EXPECT_EQ(effect->playCount(), 2);
    // The component was awoken long ago, so this shows that the flag takes effect on a later
    // activation as well.
    effect->playOnAwake = true;
    effect->gameObject().SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, LoopingBurstsAgain) {
    effect->loop = true;
    effect->Play();
    // 1.3 s holds two full cycles of 0.5 s and ends about 0.3 s into the third, so elapsed has to
    // start again with each cycle to stay below the duration.
    world->StepSeconds(1.3f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(effect->particles().empty());
    EXPECT_LT(effect->elapsed(), effect->duration);
}
