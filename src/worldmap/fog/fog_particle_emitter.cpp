/*
 * Keeps a particle system and a list of points, and turns elapsed time into single particles
 * placed at random points. The owner calls Make once, then KeepUp, FogToBuildFrom and Emit in each
 * frame. The built flag links them: BeginPoints sets it, and KeepUp clears it while the effect is
 * off, so the points are built afresh afterwards.
 */
#include "worldmap/fog/fog_particle_emitter.h"

#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/world_map.h"

namespace sy {

void FogParticleEmitter::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("particleSystemPrefab", "");
    if (!path.empty()) {
        // A missing template is logged and leaves the pointer null, so Make creates nothing and
        // Emit returns early.
        particleSystemPrefab =
            engine::Resources::Exists(path) ? engine::Resources::Load<engine::Prefab>(path) : nullptr;
        if (!particleSystemPrefab)
            engine::Log::Error("{0}: field 'particleSystemPrefab': no template '{1}'; no particles", r.file(),
                               path);
    }
    r.Read("emissionRatePerCell", emissionRatePerCell);
    if (emissionRatePerCell < 0.0f) r.Fail("emissionRatePerCell", "must be 0 or more");
}

void FogParticleEmitter::CopySettings(const FogParticleEmitter& other) {
    particleSystemPrefab = other.particleSystemPrefab;
    emissionRatePerCell = other.emissionRatePerCell;
    effectController = other.effectController;
}

bool FogParticleEmitter::KeepUp() {
    if (EffectOn()) return true;
    // Tested so that the clearing happens once, not on each frame the effect stays off.
    if (!points.empty()) Clear();
    built = false;
    return false;
}

const WorldMapFogOfWar* FogParticleEmitter::FogToBuildFrom() const {
    if (built) return nullptr;
    const WorldMap* map = WorldMap::instance();
    return map ? map->GetComponent<WorldMapFogOfWar>() : nullptr;
}

void FogParticleEmitter::BeginPoints() {
    // Set even if no points follow, otherwise a map without a border would be rebuilt each frame.
    built = true;
    points.clear();
}

void FogParticleEmitter::Make(engine::Transform& owner) {
    if (particleSystem.IsSet() || !particleSystemPrefab) return;
    engine::GameObject& go = engine::Instantiate(*particleSystemPrefab, &owner);
    if (auto* ps = go.GetComponent<engine::ParticleSystem>()) {
        particleSystem = *ps;
        ps->SetEmissionEnabled(false);  // particles come only from Emit
        ps->Play(true);
    } else {
        engine::Log::Error("{0}: the fog particles' template holds no particle system",
                           owner.gameObject().name);
    }
}

void FogParticleEmitter::Emit(float dt, engine::Vector3 offset, engine::Vector3 jitter) {
    engine::ParticleSystem* ps = particleSystem.Get();
    if (!ps || points.empty()) return;
    emissionTimer += dt;
    const float rate = emissionRatePerCell * static_cast<float>(points.size());
    if (rate <= 0.0f) {
        // Avoids a division by zero below and keeps unused time from piling up into a burst.
        emissionTimer = 0.0f;
        return;
    }
    // Rounding may emit early, leaving the timer negative as a debt. At 20 particles a second,
    // 0.03 s gives 0.6, so one is emitted and the timer becomes 0.03 - 0.05 = -0.02.
    const int n = static_cast<int>(std::nearbyint(emissionTimer * rate));
    emissionTimer -= static_cast<float>(n) / rate;
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < n; ++i) {
        const engine::Vector3 at = points[static_cast<std::size_t>(random.Range(0, last + 1))];
        const engine::Vector3 shake(random.Range(-jitter.x, jitter.x), random.Range(-jitter.y, jitter.y),
                                    random.Range(-jitter.z, jitter.z));
        ps->transform().SetPosition(at + offset + shake);
        ps->Emit(1);
    }
}

void FogParticleEmitter::Clear() {
    points.clear();
    // Also drops time credited for a burst that was not emitted yet.
    emissionTimer = 0.0f;
    if (engine::ParticleSystem* ps = particleSystem.Get()) ps->Clear(true);
}

}  // namespace sy
