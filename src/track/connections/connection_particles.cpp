/*
 * Shows two kinds of pooled particles on track events: a pair of direction marks near the gates of
 * a hovered track, and a trail of bursts along a connection that is finalised or removed. Hovering
 * fills or moves the two slots leftParticles and rightParticles, and the end of the hover or a
 * finalised connection empties them. The trails run as routines over several frames and keep no
 * slot, since each burst is given its return time as it is spawned.
 */
#include "track/connections/connection_particles.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool_manager.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_utils.h"
#include "track/destinations/destination.h"
#include "track/track.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackConnectionParticles);

namespace {

/// A template named by a field; null (logged, naming the field) when it does not load.
std::shared_ptr<engine::Prefab> LoadTemplate(const engine::FieldReader& r, std::string_view field) {
    const std::string path = r.Get<std::string>(field, "");
    // An omitted or empty path means no template is wanted, so it gives null without a log line.
    if (path.empty()) return nullptr;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab)
        engine::Log::Error("{0}: field '{1}': no template '{2}'; none is shown", r.file(), r.FieldPath(field),
                           path);
    return prefab;
}

TrackConnectionParticles::ParticleAnim ReadAnim(const engine::FieldReader& r) {
    TrackConnectionParticles::ParticleAnim anim;
    anim.particlePrefab = LoadTemplate(r, "particlePrefab");
    r.Read("spacingAlongTrack", anim.spacingAlongTrack);
    r.Read("timeSpacing", anim.timeSpacing);
    return anim;
}

}  // namespace

void TrackConnectionParticles::Read(const engine::FieldReader& r) {
    trackDirectionParticles = LoadTemplate(r, "trackDirectionParticles");
    r.Read("distanceFromEnd", distanceFromEnd);
    if (r.Has("positionOffset")) positionOffset = r.Get<engine::Vector3>("positionOffset");
    // A block that is present replaces the whole animation, since ReadAnim starts from a fresh
    // ParticleAnim; an absent block leaves the current one.
    if (r.Has("buildParticles")) buildParticles = ReadAnim(r.Child("buildParticles"));
    if (r.Has("destroyParticles")) destroyParticles = ReadAnim(r.Child("destroyParticles"));
}

// Copies the settings only. The marks on show, the pool reference, the subscriptions and the trail
// count are left out, so two instances never move or despawn the same marks.
TrackConnectionParticles::TrackConnectionParticles(const TrackConnectionParticles& other)
    : engine::Behaviour(other),
      trackDirectionParticles(other.trackDirectionParticles),
      distanceFromEnd(other.distanceFromEnd),
      positionOffset(other.positionOffset),
      directionColour(other.directionColour),
      buildParticles(other.buildParticles),
      destroyParticles(other.destroyParticles) {}

void TrackConnectionParticles::Awake() {
    subscriptions_ += TrackHoverEvents::OnTrackHover.Subscribe(
        [this](Train*, Track& track, Heading heading) { HandleOnTrackHover(track, heading); });
    subscriptions_ +=
        TrackHoverEvents::OnTrackEndHover.Subscribe([this](Train*) { HandleOnTrackEndHover(); });
    subscriptions_ += TrackConnection::OnFinalizedConnection.Subscribe(
        [this](TrackConnection& c) { HandleOnFinalizedConnection(c); });
    subscriptions_ += TrackConnection::OnConnectionRemoved.Subscribe(
        [this](TrackConnection& c) { HandleOnConnectionRemoved(c); });
}

void TrackConnectionParticles::OnDestroy() {
    // The handlers capture this, so none may stay joined after the object is destroyed.
    subscriptions_.Clear();
}

// Finds the pool on first use and remembers it. While it is missing, each call looks again and
// warns again, so a pool that appears later is still picked up.
engine::Pool* TrackConnectionParticles::ParticlesPool() {
    if (engine::Pool* p = particlePool.Get()) return p;
    engine::Pool* p = engine::PoolManager::TryFind(POOL);
    if (!p) engine::Log::Warning("Could not find spawn pool '{0}'!", POOL);
    particlePool = p;
    return p;
}

// Gives the left mark's place as a spline parameter from 0 to 1. The gate's fraction is turned
// into a distance, shifted inwards by distanceFromEnd, and divided by the length again. With
// length 10, gate at 0.1, distanceFromEnd 0.5 and heading left, that is (1 + 0.5) / 10 = 0.15.
// Heading right pulls the mark back by OPPOSITE_HEADING_OFFSET, and the clamp keeps it on the
// spline.
float TrackConnectionParticles::LeftParticlePosition(const Track& track, Heading heading) const {
    const float L = track.FullLength();
    // A track without length would divide by zero, so the mark goes to the spline's start.
    if (L <= 0.0f) return 0.0f;
    const float pull = heading == Heading::Right ? OPPOSITE_HEADING_OFFSET : 0.0f;
    return std::clamp((track.leftGate.distanceOnTrack() * L + distanceFromEnd - pull) / L, 0.0f, 1.0f);
}

// Mirror of the left side: distanceFromEnd is subtracted, and the pull is added when heading left.
// With length 10, gate at 0.9, distanceFromEnd 0.5 and heading right, the result is (9 - 0.5) / 10
// = 0.85.
float TrackConnectionParticles::RightParticlePosition(const Track& track, Heading heading) const {
    const float L = track.FullLength();
    if (L <= 0.0f) return 1.0f;
    const float pull = heading == Heading::Left ? OPPOSITE_HEADING_OFFSET : 0.0f;
    return std::clamp((track.rightGate.distanceOnTrack() * L - distanceFromEnd + pull) / L, 0.0f, 1.0f);
}

// Fills an empty slot from the pool or moves the object already in it, so repeated hover events do
// not spawn more marks. Without a pool or template the slot stays empty and the next hover tries
// again.
void TrackConnectionParticles::PlaceDirectionParticles(engine::Ref<engine::GameObject>& slot,
                                                       const Track& track, float p, Heading heading,
                                                       const engine::Color& colour) {
    const engine::Spline* s = track.GetSplineOrNull();
    if (!s) return;
    const engine::Vector3 position = s->GetPosition(p) + positionOffset;
    const float side = heading == Heading::Left ? -1.0f : 1.0f;
    // The first rotation is the spline's frame at p. The second, applied inside that frame, aims
    // the mark along the normal and turns its up axis to one side or the other, so the two
    // headings give opposite marks.
    const engine::Quaternion rotation = engine::LookRotation(s->GetTangent(p), s->GetNormal(p)) *
                                        engine::LookRotation(engine::vec3::up, engine::vec3::right * side);
    engine::GameObject* go = slot.Get();
    if (!go) {
        engine::Pool* pool = ParticlesPool();
        if (!pool || !trackDirectionParticles) return;
        engine::Transform* t = pool->Spawn(*trackDirectionParticles, position, rotation);
        if (!t) return;
        go = &t->gameObject();
        slot = go;
    } else {
        go->transform().SetPositionAndRotation(position, rotation);
    }
    // Coloured on every call, not just on spawning, because a mark that is reused may now point to
    // another destination. Particles already in the air are recoloured too.
    for (engine::ParticleSystem* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->SetStartColor(colour);
        ps->SetLiveParticlesStartColor(colour);
    }
}

void TrackConnectionParticles::HandleOnTrackHover(Track& track, Heading heading) {
    if (track.IsLoopedTrack()) return;
    // The colour comes from the gate the heading leads out of, and both marks share it. With no
    // directionColour set they are white.
    const Destination& dest = track.GetExitGate(heading).destination;
    const engine::Color colour = directionColour ? directionColour(dest) : engine::Color::White();
    PlaceDirectionParticles(leftParticles, track, LeftParticlePosition(track, heading), heading, colour);
    PlaceDirectionParticles(rightParticles, track, RightParticlePosition(track, heading), heading, colour);
}

void TrackConnectionParticles::DespawnDirectionParticles() {
    // Reads the remembered pool directly: marks can only be in the slots after ParticlesPool found
    // one, so there is no need for a lookup or a warning here.
    engine::Pool* pool = particlePool.Get();
    for (engine::Ref<engine::GameObject>* slot : {&leftParticles, &rightParticles}) {
        // The slot is cleared below even if the object was not despawned here, so the next hover
        // spawns a new mark.
        if (engine::GameObject* go = slot->Get(); go && pool && pool->IsSpawned(*go)) pool->Despawn(*go);
        *slot = nullptr;
    }
}

void TrackConnectionParticles::HandleOnTrackEndHover() {
    DespawnDirectionParticles();
}

void TrackConnectionParticles::HandleOnFinalizedConnection(TrackConnection& c) {
    // The marks go even when this component is disabled; only the trail needs it active, as it
    // runs as a routine on it.
    DespawnDirectionParticles();
    if (isActiveAndEnabled()) engine::StartRoutine(*this, Trail(TrackConnectionRef(c), buildParticles));
}

void TrackConnectionParticles::HandleOnConnectionRemoved(TrackConnection& c) {
    if (isActiveAndEnabled()) engine::StartRoutine(*this, Trail(TrackConnectionRef(c), destroyParticles));
}

// Spawns bursts one after another along the connection. Both parameters are taken by value because
// the routine outlives the call that starts it, and references could dangle across the waits.
engine::Routine TrackConnectionParticles::Trail(TrackConnectionRef connection, ParticleAnim anim) {
    if (!anim.IsValid() || !connection.Get()) co_return;
    int n = 0;
    for ([[maybe_unused]] float p :
         TrackConnectionUtils::StepAlongSpline(*connection.Get(), anim.spacingAlongTrack))
        ++n;
    // No steps means no trail: it is not counted, and the division below never sees zero.
    if (n == 0) co_return;
    ++trailsPlayed;
    // timeSpacing is the time for the whole trail, not for one step: 0.5 seconds over 10 steps
    // waits 0.05 after each burst.
    const float gap = anim.timeSpacing / static_cast<float>(n);
    // Walked afresh: each burst reads the spline as it is at that step.
    const std::vector<float> params =
        TrackConnectionUtils::StepAlongSpline(*connection.Get(), anim.spacingAlongTrack).ToVector();
    for (const float p : params) {
        // Fetched again at each step, since the connection or its spline may have gone during the
        // wait; the trail then ends early. A missing pool only skips the burst, and the timing
        // goes on.
        TrackConnection* c = connection.Get();
        engine::Pool* pool = ParticlesPool();
        if (!c || !c->spline()) co_return;
        if (pool) {
            if (engine::Transform* burst = pool->Spawn(*anim.particlePrefab, c->spline()->GetPosition(p),
                                                       engine::Euler(0.0f, 1.0f, 0.0f))) {
                // A burst goes back to the pool once its particles have had their time.
                float life = 0.0f;
                // The longest lifetime among the burst's systems decides: with 0.4 and 1.2 it
                // returns after 1.2 seconds, so the slower system is not cut off.
                for (engine::ParticleSystem* ps :
                     burst->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
                    life = std::max(life, ps->startLifetimeMultiplier());
                pool->Despawn(*burst, life);
            }
        }
        // With a timeSpacing of zero the routine never waits, and the bursts all appear in the
        // same frame.
        if (anim.timeSpacing > 0.0f) co_await engine::WaitSeconds{gap};
    }
}

}  // namespace sy
