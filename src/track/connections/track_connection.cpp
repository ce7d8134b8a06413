/*
 * Runs one laid connection between two tracks, from being taken out of a pool to being faded and
 * returned to it. While it is dragged, the concrete kind shapes the spline, UpdateSpline
 * recomputes it and sizes its meshes, and IsValid judges the result. Finalizing hides the end caps
 * the connection covers; destroying shows them again and starts a fade that spans several frames.
 * The flag beingDestroyed_ ties these steps together: finalizing or despawning clears it, which
 * makes a running fade stop by itself.
 */
#include "track/connections/track_connection.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/containers/ranges.h"
#include "core/utils/action_utils.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "engine/time/time.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"

namespace sy {
namespace {

constexpr float CURVATURE_STEP = 20.0f;
constexpr float LONG_SPLINE = 300.0f;

// Drops the height so that slopes don't count as turns. A vector with no horizontal part comes
// back as zero instead of dividing by zero, and AngleDegrees then measures it as 90 degrees from
// anything.
engine::Vector3 FlatUnit(engine::Vector3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > 0.0f ? v / len : v;
}

float AngleDegrees(const engine::Vector3& a, const engine::Vector3& b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    const float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    return std::acos(d) * engine::Mathf::Rad2Deg;
}

}  // namespace

Track* TrackConnection::GetExitTrack() const {
    return to_.track.Get();
}

// ConnectionPoint

TrackConnection::ConnectionPoint::ConnectionPoint(Track* t, float distance, Heading h)
    : track(t), trackDistance(distance), heading(h) {}

// Without a track the result is the world origin, so a caller that must tell the two apart has to
// test track itself.
engine::Vector3 TrackConnection::ConnectionPoint::Position() const {
    return track ? TrackUtils::GetPositionAtDistance(*track, trackDistance) : engine::Vector3(0.0f);
}

engine::Vector3 TrackConnection::ConnectionPoint::PositionIgnoringHeight() const {
    return track ? TrackUtils::GetPositionAtDistance(*track, trackDistance, true) : engine::Vector3(0.0f);
}

engine::Vector3 TrackConnection::ConnectionPoint::Tangent() const {
    return track ? TrackUtils::GetTangentAtDistance(*track, trackDistance, heading) : engine::Vector3(0.0f);
}

// A point without a track counts as not before the exit, which makes IsValid reject a connection
// that has no target.
bool TrackConnection::ConnectionPoint::IsBeforeExit() const {
    return track && TrackUtils::IsPositionBeforeExit(*track, trackDistance, heading);
}

TrackParameter TrackConnection::ConnectionPoint::TrackParameter() const {
    return sy::TrackParameter(track.Get(), trackDistance);
}

std::string TrackConnection::ConnectionPoint::ToString() const {
    const Track* t = track.Get();
    return fmt::format("[Connection: track={0}, trackDistance={1}, heading={2}]", t ? t->ToString() : "null",
                       trackDistance, heading == Heading::Right ? "Right" : "Left");
}

void TrackConnection::SplineMeshRef::UpdateMesh(engine::SplineMesh* meshOverride) const {
    engine::SplineMesh* m = meshOverride ? meshOverride : mesh.Get();
    // A size of zero or less would break the division below, so the mesh then keeps its segment
    // count. With the default size of 32, a spline of 100 units gives 3.125, hence 3 segments.
    if (!m || !spline || meshSize <= 0.0f) return;
    m->SetSegmentCount(std::max(1, static_cast<int>(std::lround(spline->Length() / meshSize))));
}

// TrackConnection

TrackConnection::TrackConnection(const TrackConnection& other)
    : engine::Behaviour(other),
      curveDistance(other.curveDistance),
      curveRatio(other.curveRatio),
      maxCurvature(other.maxCurvature),
      tunnelSpaceWarping(other.tunnelSpaceWarping),
      shortcutDistance(other.shortcutDistance),
      spawnPool_(other.spawnPool_),
      world_(other.world_) {}

engine::Pool* TrackConnection::SplineSpawnPool() {
    if (engine::Pool* p = spawnPool_.Get()) return p;
    engine::Pool* p = engine::PoolManager::Find(SPAWN_POOL_NAME);
    // A failed search stores null, so the next call searches again; a pool that is created later
    // is still found.
    spawnPool_ = p;
    return p;
}

TrackConnection* TrackConnection::SpawnNewConnection() {
    engine::Pool* pool = SplineSpawnPool();
    if (!pool) {
        engine::Log::Error("Cannot spawn a connection from {0}: there is no pool \"{1}\"", gameObject().name,
                           SPAWN_POOL_NAME);
        return nullptr;
    }
    engine::Transform* t = pool->Spawn(gameObject(), transform().position(), transform().rotation());
    if (!t) return nullptr;
    auto* c = t->gameObject().GetComponent<TrackConnection>();
    if (!c) {
        engine::Log::Error("The connection template {0} has no TrackConnection", gameObject().name);
        // The instance is already out of the pool here, so it has to be handed back before
        // failing.
        pool->Despawn(*t);
        return nullptr;
    }
    // The kind's own set-up runs before the event, so listeners receive a connection that is ready
    // to be dragged.
    c->StartConnectTracks();
    ActionUtils::CallSafe(OnConnectionSpawned, *c);
    return c;
}

void TrackConnection::ConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                                    SplineAccuracy accuracy) {
    // The points are not stored here: from_ and to_ change only when the concrete kind calls
    // SetPoints.
    DoConnectTracks(fromPoint, toPoint, accuracy);
}

void TrackConnection::FinalizeConnectTracks() {
    // Stops a fade still in progress, which would otherwise despawn the connection that has just
    // been laid.
    beingDestroyed_ = false;
    CheckHideEndCaps();
    DoFinalizeConnectTracks();
    ActionUtils::CallSafe(OnFinalizedConnection, *this);
}

void TrackConnection::DespawnConnection() {
    beingDestroyed_ = false;
    // Counted before the hook and the pool run, so code they call already sees that this use has
    // ended.
    ++use_;
    DespawnedConnection();
    engine::Pool* pool = SplineSpawnPool();
    if (pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
    } else {
        // Not one of the pool's: the object was made some other way, so it goes the ordinary way.
        gameObject().SetActive(false);
    }
}

void TrackConnection::Destroy() {
    // Done before the active test, so caps hidden by this connection come back even when there is
    // nothing to fade.
    CheckShowEndCaps();
    if (!isActiveAndEnabled()) return;  // already back in the pool: nothing left to fade
    engine::StartRoutine(*this, FadeOutRoutine());
}

engine::Routine TrackConnection::FadeOutRoutine() {
    // A second Destroy during a fade ends here, which keeps the removal event to one per fade.
    if (beingDestroyed_) co_return;
    ActionUtils::CallSafe(OnConnectionRemoved, *this);
    beingDestroyed_ = true;
    float remaining = FADE_OUT_TIME;
    while (beingDestroyed_) {
        remaining -= engine::Time::deltaTime();
        // The factor is 1 / FADE_OUT_TIME, turning seconds left into a share: after 0.1 s, 0.2333
        // s remain and the share is about 0.7. The clamp holds the last frame at 0 when remaining
        // goes negative.
        FadeOut(std::clamp(remaining * 3.0003002f, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        if (!beingDestroyed_) co_return;  // finalised or despawned meanwhile
        if (remaining <= 0.0f) {
            DespawnConnection();
            co_return;
        }
    }
}

// A cap is hidden only where the connection meets the track's very end: the exit gate on the track
// it leaves, the entrance gate on the one it joins. Joining part-way along hides nothing, and
// looped tracks are skipped. The two flags record what this connection hid, so repeated calls do
// nothing more and CheckShowEndCaps restores only those caps.
void TrackConnection::CheckHideEndCaps() {
    if (from_.track && !hidTrackFromCap_ && !from_.track->IsLoopedTrack()) {
        const float g1 = from_.track->GetExitGate(from_.heading).distanceOnTrack();
        if (Approximately(from_.trackDistance, g1)) {
            from_.track->HideEndCap(from_.track->GetCapForPoint(g1));
            hidTrackFromCap_ = true;
        }
    }
    if (to_.track && !hidTrackToCap_ && !to_.track->IsLoopedTrack()) {
        const float g2 = to_.track->GetEntranceGate(to_.heading).distanceOnTrack();
        if (Approximately(to_.trackDistance, g2)) {
            to_.track->HideEndCap(to_.track->GetCapForPoint(g2));
            hidTrackToCap_ = true;
        }
    }
}

void TrackConnection::CheckShowEndCaps() {
    if (hidTrackFromCap_) {
        // The cap is found again from the stored point, so the points must not move between hiding
        // and showing.
        if (from_.track.Get()) from_.track->ShowEndCap(from_.track->GetCapForPoint(from_.trackDistance));
        hidTrackFromCap_ = false;
    }
    if (hidTrackToCap_) {
        if (to_.track.Get()) to_.track->ShowEndCap(to_.track->GetCapForPoint(to_.trackDistance));
        hidTrackToCap_ = false;
    }
}

// May return null, both when no object is attached and when the object has no spline; callers here
// all test for it.
engine::Spline* TrackConnection::spline() const {
    if (!splines.empty() && splines.front().spline) return splines.front().spline.Get();
    return gameObject_ ? GetComponent<engine::Spline>() : nullptr;
}

int TrackConnection::GetAccuracy(SplineAccuracy accuracy) const {
    if (accuracy == SplineAccuracy::FAST) return 1;
    const engine::Spline* s = spline();
    if (s && s->Length() > LONG_SPLINE) {
        if (accuracy == SplineAccuracy::ACCURATE) return 4;
        if (accuracy == SplineAccuracy::ULTRA_ACCURATE) return 9;
    }
    return static_cast<int>(accuracy);
}

void TrackConnection::UpdateSpline(SplineAccuracy accuracy, engine::SplineMesh* meshOverride) {
    // Raised before the recompute, so node changes made by a handler are included in it.
    ActionUtils::CallSafe(OnTrackSplineWillUpdate, *this);
    engine::Spline* s = spline();
    if (!s) {
        engine::Log::Error("{0} has no spline to update", ToString());
        return;
    }
    s->SetInterpolationAccuracy(GetAccuracy(accuracy));
    s->Recompute();
    // Uses the target track's arrow size, not each entry's own meshSize. Without a target it is 40
    // units, so a spline of 300 gives 7.5, rounded to 8 segments.
    const float meshSize = to_.track ? to_.track->arrowMeshSize() : 32.0f * 1.25f;
    auto segmentsFor = [&](const engine::Spline& sp) {
        return std::max(1, static_cast<int>(std::lround(sp.Length() / meshSize)));
    };
    if (splines.empty()) {
        if (meshOverride) meshOverride->SetSegmentCount(segmentsFor(*s));
    } else {
        for (const SplineMeshRef& ref : splines) {
            engine::SplineMesh* m = meshOverride ? meshOverride : ref.mesh.Get();
            if (m && ref.spline) m->SetSegmentCount(segmentsFor(*ref.spline));
        }
    }
    // Forces TightestCurvature to measure again.
    cachedCurvatureFame_ = -1;
}

bool TrackConnection::IsValid() {
    // The cheap tests first; every part must pass.
    return to_.IsBeforeExit() && IsInConnectableArea() && !IsSameTrackFaster() &&
           TightestCurvature() < maxCurvature && !IsObstructed();
}

bool TrackConnection::IsInConnectableArea() const {
    return from_.track && to_.track && from_.track->IsConnectableFrom(from_.trackDistance) &&
           to_.track->IsConnectableTo(to_.trackDistance);
}

float TrackConnection::TightestCurvature() {
    const engine::Spline* s = spline();
    if (!s) return 0.0f;
    if (static_cast<std::int64_t>(s->updateCount()) == cachedCurvatureFame_) return cachedCurvature_;
    float worst = 0.0f;
    const float length = s->Length();
    // Shorter splines have no second sample and report a curvature of 0.
    if (length >= CURVATURE_STEP) {
        const float step = CURVATURE_STEP / length;
        engine::Vector3 previous = FlatUnit(s->GetTangent(0.0f));
        for (int i = 1;; ++i) {
            // Multiplying by the index avoids the rounding error of repeated addition. At a length
            // of 110 the step is about 0.18 and the fifth sample, near 0.91, is the last; the
            // remaining 10 units are not measured.
            const float p = step * static_cast<float>(i);
            if (p > 1.0f) break;
            const engine::Vector3 current = FlatUnit(s->GetTangent(p));
            worst = std::max(worst, AngleDegrees(previous, current));
            previous = current;
        }
    }
    cachedCurvature_ = worst;
    cachedCurvatureFame_ = static_cast<std::int64_t>(s->updateCount());
    return worst;
}

bool TrackConnection::IsSameTrackFaster() const {
    if (!from_.track || from_.track != to_.track.Get()) return false;
    const engine::Spline* s = spline();
    const float connectionLength = s ? s->Length() : 0.0f;
    // Track distances are shares of the track's length, so they are scaled to units first. On a
    // track of 1000 units, going from 0.2 to 0.3 is 100 units; a connection of 70 plus the default
    // 40 makes 110, so staying on the track wins and IsValid refuses the connection.
    return std::abs(from_.trackDistance - to_.trackDistance) * from_.track->FullLength() <
           connectionLength + shortcutDistance;
}

void TrackConnection::SetWorld(LevelWorld* world) {
    world_ = world;
}

LevelWorld* TrackConnection::world() const {
    if (LevelWorld* w = world_.Get()) return w;
    LevelWorld* w = engine::FindObjectOfType<LevelWorld>();
    // Kept even though the method is const, so the scene is searched again only while no world is
    // held.
    world_ = w;
    return w;
}

bool TrackConnection::IsObstructed() const {
    const LevelWorld* w = world();
    const engine::Spline* s = spline();
    // With no world, spline, obstructions or nodes there is nothing to test, and the connection
    // counts as clear.
    if (!w || !s || w->obstructions.empty() || s->NodeCount() == 0) return false;

    // The box of the nodes, grown by each obstruction's radius: a centre outside it is clear.
    const engine::Bounds box = Obstruction::CalculateBounds(*s);
    for (const Obstruction& o : w->obstructions)
        if (o.ObstructsSpline(*s, box)) return true;
    return false;
}

engine::Vector3 TrackConnection::GetEntry() const {
    const engine::Spline* s = spline();
    return s ? s->GetPosition(0.0f) : engine::Vector3(0.0f);
}

engine::Vector3 TrackConnection::GetExit() const {
    const engine::Spline* s = spline();
    return s ? s->GetPosition(1.0f) : engine::Vector3(0.0f);
}

// Halfway along the straight line between the two ends, which on a curved connection is generally
// not a point of the spline.
engine::Vector3 TrackConnection::GetMiddlePosition() const {
    return (from_.Position() + to_.Position()) * 0.5f;
}

// The gate the train reaches by running on along the target track, not the place where the
// connection joins it.
TrackGate* TrackConnection::GetExitGate() const {
    return to_.track ? &to_.track->GetExitGate(to_.heading) : nullptr;
}

std::string TrackConnection::ToString() const {
    return fmt::format("[TrackConnection: from={0}, to={1}]", from_.ToString(), to_.ToString());
}

}  // namespace sy
