#pragma once
// FogParticleEmitter: what the map's two fog particle components share: a particle system made from a
// template under the component, a steady rate of particles per emission point, and emission at random
// points of a list (the system is moved to each point and emits one particle there). Its random numbers
// have their own generator, so the effects never disturb the game's random sequence. The graphics-quality
// setting may switch the effect off.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "trains/environment/device_effects_quality.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
class ParticleSystem;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class WorldMapFogOfWar;

struct FogParticleEmitter {
    std::shared_ptr<engine::Prefab> particleSystemPrefab;
    engine::Ref<engine::ParticleSystem> particleSystem;
    float emissionRatePerCell = 1.0f;
    GameEffects effectController = GameEffects::AlwaysOn;
    /// The device's effects quality, handed over by the map's assembly; none: the effect is on.
    const DeviceEffectsQuality* effectsQuality = nullptr;
    std::vector<engine::Vector3> points;
    float emissionTimer = 0.0f;
    engine::Xorshift128 random{engine::Xorshift128::StateFromSeed(1)};
    /// The points have been built from the fog since the effect was last switched on.
    bool built = false;

    /// The authored settings of `other` (a copied template), without its particles or points.
    void CopySettings(const FogParticleEmitter& other);

    /// "particleSystemPrefab" (template path) and "emissionRatePerCell"; logs a missing template.
    void Read(const engine::FieldReader& r);
    /// Makes the particle system under `owner` from the template (once).
    void Make(engine::Transform& owner);
    bool EffectOn() const { return !DeviceEffectsQuality::IsSwitchedOff(effectsQuality, effectController); }
    /// Emits this frame's share of particles at random points, each moved by `offset` and by `jitter`
    /// drawn per axis from -jitter to +jitter.
    void Emit(float dt, engine::Vector3 offset, engine::Vector3 jitter = engine::Vector3(0.0f));
    /// Drops the points and the live particles.
    void Clear();
    /// Once a frame, before emitting: false (points and particles dropped) while the effect is switched
    /// off.
    bool KeepUp();
    /// The map's fog while the points have not been built yet, else null.
    const WorldMapFogOfWar* FogToBuildFrom() const;
    /// Starts a new list of points (built from the fog).
    void BeginPoints();
};

}  // namespace sy
