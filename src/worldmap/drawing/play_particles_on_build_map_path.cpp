/*
 * Runs a particle emitter along newly extended track. Start subscribes to the path-extended event,
 * whose callback HighlightPath stores the path and resets speed and position; Update then feeds
 * the frame time to Advance, which moves the emitter. A non-empty processingPath_ is what marks a
 * run as active, and reaching the end clears it.
 */
#include "worldmap/drawing/play_particles_on_build_map_path.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/square_grid_data.h"

namespace sy {

SY_REGISTER_COMPONENT(PlayParticlesOnBuildMapPath);

void PlayParticlesOnBuildMapPath::Read(const engine::FieldReader& r) {
    const std::string path = r.Get<std::string>("particleSystemPrefab", "");
    if (!path.empty()) {
        // A named template that is missing is only logged, and the component then works without an
        // emitter; a bad secondsPerTile is reported through Fail instead.
        particleSystemPrefab =
            engine::Resources::Exists(path) ? engine::Resources::Load<engine::Prefab>(path) : nullptr;
        if (!particleSystemPrefab)
            engine::Log::Error(
                "{0}: field 'particleSystemPrefab': no template '{1}'; new track shows no particles",
                r.file(), path);
    }
    r.Read("emitterOffset", emitterOffset);
    r.Read("secondsPerTile", secondsPerTile);
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(secondsPerTile > 0.0f)) r.Fail("secondsPerTile", "must be above 0");
    r.Read("acceleration", acceleration);
}

void PlayParticlesOnBuildMapPath::Awake() {
    // An emitter that is already set is kept, so a second one is not made.
    if (particleSystem.IsSet() || !particleSystemPrefab) return;
    engine::GameObject& go = engine::Instantiate(*particleSystemPrefab, &transform());
    if (auto* ps = go.GetComponent<engine::ParticleSystem>())
        particleSystem = *ps;
    else
        engine::Log::Error(this, "PlayParticlesOnBuildMapPath: its template holds no particle system");
}

void PlayParticlesOnBuildMapPath::Start() {
    extended_ = WorldMapLocations::OnPathExtended().Subscribe(
        [this](const std::vector<MapCoord>& p) { HighlightPath(p); });
    // Stopped here so that a template which plays by itself stays quiet until a path arrives.
    if (engine::ParticleSystem* ps = particleSystem.Get()) ps->Stop(true);
}

void PlayParticlesOnBuildMapPath::HighlightPath(const std::vector<MapCoord>& path) {
    processingPath_ = path;
    if (engine::ParticleSystem* ps = particleSystem.Get()) ps->Play(true);
    // Speed is the inverse of the field: 0.5 seconds per tile gives 2 tiles per second. The
    // fallback of 1 avoids a division by zero when the field was set without going through Read.
    currSpeedInTilesPerSecond_ = secondsPerTile > 0.0f ? 1.0f / secondsPerTile : 1.0f;
    position_ = 0.0f;
    pathLength_ = static_cast<float>(path.size());
}

void PlayParticlesOnBuildMapPath::Update() {
    Advance(engine::Time::deltaTime());
}

void PlayParticlesOnBuildMapPath::Advance(float dt) {
    if (processingPath_.empty()) return;
    // Speed grows before it is applied: from 1 with acceleration 0.1 and dt 0.5 it becomes 1.05,
    // and the position moves on by 0.525.
    currSpeedInTilesPerSecond_ += acceleration * dt;
    position_ += currSpeedInTilesPerSecond_ * dt;
    engine::ParticleSystem* ps = particleSystem.Get();
    if (position_ < pathLength_) {
        const int last = static_cast<int>(processingPath_.size()) - 1;
        const int i = static_cast<int>(std::floor(position_));
        // Clamping lets i + 1 run past the end. With 3 cells, position 1.5 lies halfway between
        // cells 1 and 2, while 2.5 mixes cell 2 with itself, so the emitter rests on the last cell
        // until position 3 ends the run.
        const auto at = [&](int k) {
            return SquareGridData::GetPosition(
                processingPath_[static_cast<std::size_t>(std::clamp(k, 0, last))]);
        };
        const engine::Vector3 p =
            glm::mix(at(i), at(i + 1), position_ - static_cast<float>(i)) + emitterOffset;
        if (ps) ps->transform().SetPosition(p);
        return;
    }
    if (ps) ps->Stop(true);
    processingPath_.clear();
}

}  // namespace sy
