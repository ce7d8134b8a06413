// Particle system operations: one gradient key recoloured (and none past the keys), and a stop that
// removes the object only once its last particle has died, or quietly when the object went first.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_extension.h"
#include "support/engine_fixture.h"

namespace {

using engine::ParticleSystemExtension;

class ParticleExtensionTest : public testing_support::EngineTest {};

TEST_F(ParticleExtensionTest, OneKeyIsRecolouredAndAnIndexPastTheKeysChangesNothing) {
    engine::Gradient g;
    g.SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 1, 0, 1), 1.0f}}, {{0.5f, 0.0f}});
    const engine::Gradient blue =
        ParticleSystemExtension::ReplaceColorOverLifetime(g, engine::Color(0, 0, 1, 1), 1);
    EXPECT_EQ(blue.colorKeys[1].color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(blue.colorKeys[1].time, 1.0f);
    EXPECT_EQ(blue.colorKeys[0], g.colorKeys[0]);
    EXPECT_EQ(blue.alphaKeys, g.alphaKeys);
    // The gradient has two colour keys, so 1 is the last valid index. Both 2, the first past the
    // end, and -1, before the start, must give the keys back as they were.
    for (int index : {2, -1})
        EXPECT_EQ(
            ParticleSystemExtension::ReplaceColorOverLifetime(g, engine::Color(0, 0, 1, 1), index).colorKeys,
            g.colorKeys);

    auto& from = engine::GameObject::Create("From").AddComponent<engine::ParticleSystem>();
    auto& to = engine::GameObject::Create("To").AddComponent<engine::ParticleSystem>();
    from.settings.colorOverLifetime = g;
    // The recoloured gradient is written to the first system, while the second is only read: its
    // key 0 has to stay red.
    ParticleSystemExtension::SetColorOverLifetime(to, from, engine::Color(0, 0, 1, 1), 0);
    EXPECT_EQ(to.settings.colorOverLifetime.colorKeys[0].color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(from.settings.colorOverLifetime.colorKeys[0].color, engine::Color(1, 0, 0, 1));
}

TEST_F(ParticleExtensionTest, StopAndDestroyWaitsForTheLastParticle) {
    engine::GameObject& go = engine::GameObject::Create("Smoke");
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.settings.looping = true;
    ps.settings.rateOverTime = 50.0f;
    ps.settings.startLifetime = {0.5f, 0.5f};
    ps.Play();
    // Ten frames are a third of a second, less than the 0.5 s lifetime, so no particle has died
    // when the stop comes.
    for (int i = 0; i < 10; ++i)
        eng().Frame(1.0 / 30.0);
    ASSERT_GT(ps.particleCount(), 0);
    // The plain reference dangles once the object is destroyed, so later checks ask this handle
    // instead.
    const engine::Ref<engine::GameObject> handle(go);
    ParticleSystemExtension::StopAndDestroy(ps);
    EXPECT_FALSE(ps.emissionEnabled());
    eng().Frame(1.0 / 30.0);
    EXPECT_TRUE(handle.IsAlive()) << "particles still fly";
    // One more second is twice the lifetime, enough for the last particle to die and the object to
    // go with it.
    for (int i = 0; i < 30; ++i)
        eng().Frame(1.0 / 30.0);
    EXPECT_FALSE(handle.IsAlive());

    // The object destroyed meanwhile: nothing more happens.
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& ps2 = other.AddComponent<engine::ParticleSystem>();
    ParticleSystemExtension::StopAndDestroy(ps2);
    engine::Destroy(&other);
    // These frames run while the stop is still pending on an object that is gone. There is nothing
    // to compare; the test passes if they run through.
    eng().Frame(1.0 / 30.0);
    eng().Frame(1.0 / 30.0);
}

}  // namespace
