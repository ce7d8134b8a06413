// What a player hears and sees of a bridge: once the link is in, each sound a bridge asks for is played
// from the sound bank, and each particle request leaves a short burst of dust at its place that clears
// itself.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "presentation/audio/library/sfx_library.h"
#include "presentation/audio/map/bridge_effects_link.h"
#include "tiles/bridges/bridge_effects.h"
#include "tiles/map_context.h"

namespace {

using sy::BridgeEffects;
using sy::BridgeEffectsLink;

class BridgeEffectsLinkTest : public testing_support::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_NE(sy::SFXLibrary::Ensure(), nullptr);
        map = &sy::MapContext::On(engine::GameObject::Create("Map"));
        BridgeEffectsLink::JoinMap(*map);
    }
    /// The map whose bridges are heard.
    sy::MapContext* map = nullptr;
};

TEST_F(BridgeEffectsLinkTest, EverySoundABridgeAsksForIsPlayedFromTheBank) {
    using S = BridgeEffects::Sound;
    const struct {
        S sound;
        const char* group;
    } cases[] = {{S::CommitBridge, "Map_Bridge_Commit"},
                 {S::BridgeCreated, "Track_Laid_Correct"},
                 {S::SingleTileInBridge, "Train_Change_Start"},
                 {S::SingleTileInBridgeDestroyed, "Map_Bridge_Destroy_Part"},
                 {S::BridgeDestroyed, "Map_Bridge_Destroy"}};
    for (const auto& c : cases) {
        BridgeEffects::Play(c.sound, engine::Vector3(3.0f, 0.0f, 4.0f));
        eng().RunSeconds(0.5f);  // the per-tile sounds start after a short random delay
        EXPECT_EQ(recording().PlayCount(c.group), 1) << c.group << "\n" << recording().Text();
    }
}

TEST_F(BridgeEffectsLinkTest, ParticlesBurstAtTheirPlaceAndClearThemselves) {
    const engine::Vector3 at(12.0f, 1.0f, -5.0f);
    BridgeEffects::Play(BridgeEffects::Particles::Destruction, at);
    eng().RunSeconds(0.1f);
    engine::ParticleSystem* dust = engine::FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->transform().position(), at);
    EXPECT_GT(dust->particleCount(), 0);
    eng().RunSeconds(BridgeEffectsLink::DUST_SECONDS + 0.2f);
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr);

    engine::DestroyImmediate(&map->gameObject());  // the World scene goes
    BridgeEffects::Play(BridgeEffects::Particles::Creation, at);
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr) << "nobody hears the bridges";
}

}  // namespace
