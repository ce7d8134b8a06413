/*
 * Turns the static bridge events into cues and one-shot particle objects. JoinMap subscribes to
 * both for one map: the sound handler drops the position and switches to a cue, while the particle
 * handler builds a new object through Dust for each request. Nothing is pooled or remembered here,
 * since each dust object carries its own delayed destruction.
 */
#include "presentation/audio/map/bridge_effects_link.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "presentation/audio/cues/sfx_events.h"
#include "tiles/map_context.h"

namespace sy {
namespace {

void PlaySound(BridgeEffects::Sound sound) {
    using S = BridgeEffects::Sound;
    switch (sound) {
        case S::CommitBridge:
            return SFXEvents::TileBridgeCreated();
        case S::SingleTileInBridge:
            return SFXEvents::SingleTileInBridgeCreated();
        case S::SingleTileInBridgeDestroyed:
            return SFXEvents::SingleTileInBridgeDestroyed();
        case S::BridgeDestroyed:
            return SFXEvents::TileBridgeDestroyed();
        case S::BridgeCreated:
            // The one cue played by group name, so renaming its entry in SoundGroupOf changes what
            // is heard here.
            return SFXEvents::Play(BridgeEffectsLink::SoundGroupOf(sound));
    }
}

}  // namespace

const char* BridgeEffectsLink::SoundGroupOf(BridgeEffects::Sound sound) {
    using S = BridgeEffects::Sound;
    switch (sound) {
        case S::CommitBridge:
            return "Map_Bridge_Commit";
        case S::BridgeCreated:
            return "Track_Laid_Correct";
        case S::SingleTileInBridge:
            return "Train_Change_Start";
        case S::SingleTileInBridgeDestroyed:
            return "Map_Bridge_Destroy_Part";
        case S::BridgeDestroyed:
            return "Map_Bridge_Destroy";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "";
}

engine::GameObject& BridgeEffectsLink::Dust(BridgeEffects::Particles kind, engine::Vector3 at) {
    // Any kind other than Creation gets the rubble look.
    const bool rising = kind == BridgeEffects::Particles::Creation;
    engine::GameObject& go = engine::GameObject::Create(rising ? "BridgeDust" : "BridgeRubble");
    go.transform().SetPosition(at);
    auto& p = go.AddComponent<engine::ParticleSystem>();
    engine::ParticleSystemSettings& s = p.settings;
    s.duration = DUST_SECONDS;
    s.looping = false;
    s.playOnAwake = true;
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = rising ? engine::ScaledRange{1.5f, 3.0f} : engine::ScaledRange{2.0f, 4.0f};
    s.startSize = {0.3f, 0.6f};
    s.startColor =
        rising ? engine::Color(0.86f, 0.76f, 0.55f, 0.9f) : engine::Color(0.48f, 0.45f, 0.42f, 0.9f);
    s.gravityModifier = rising ? 0.1f : 0.6f;
    s.simulationSpace = engine::ParticleSimulationSpace::World;
    // No steady emission: the single burst supplies every particle, 24 rising or 36 falling.
    s.rateOverTime = 0.0f;
    s.bursts = {engine::ParticleBurst{0.0f, rising ? 24 : 36, 1, 0.01f}};
    s.shape.type = engine::ParticleShapeType::Sphere;
    s.shape.radius = 0.6f;
    // The 1.2 s delay outlasts the longest particle life of 0.9 s; raising the lifetime past it
    // would cut particles off. The returned reference must not be kept beyond that delay.
    engine::Destroy(go, DUST_SECONDS);
    return go;
}

void BridgeEffectsLink::JoinMap(MapContext& map) {
    map.links +=
        BridgeEffects::OnSound.Subscribe([](BridgeEffects::Sound s, engine::Vector3) { PlaySound(s); });
    map.links += BridgeEffects::OnParticles.Subscribe(
        [](BridgeEffects::Particles p, engine::Vector3 at) { Dust(p, at); });
}

}  // namespace sy
