#pragma once
// TrackConnection: a piece of track the player lays during a round, from a point on one track to a point
// on another (or the same) track: a spline with drawn meshes, taken from the "GamePool" pool while the
// player drags and given back after the train has used it.
//
// Life of one connection: SpawnNewConnection (on a template) → ConnectTracks while dragged →
// FinalizeConnectTracks (end caps at gates hidden, rails laid) or CancelConnection (back to the pool at
// once) → Destroy (caps shown again, OnConnectionRemoved, a 0.3333 s fade, back to the pool).
//
// The concrete kinds (TrackConnectionSpline, TrackConnectionTunnel) place the spline's nodes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"
#include "engine/routine/routine.h"
#include "track/splines/spline_accuracy.h"
#include "track/track_position.h"

namespace engine {
class Spline;
class SplineMesh;
}  // namespace engine

namespace sy {

class LevelWorld;
class Track;
class TrackGate;

class TrackConnection : public engine::Behaviour {
  public:
    /// One end of a connection: a place on a track and the heading of travel there (the heading in which
    /// the train leaves the from-track, and in which it runs on along the to-track).
    struct ConnectionPoint {
        ConnectionPoint() = default;
        ConnectionPoint(Track* t, float distance, Heading h);

        engine::Vector3 Position() const;
        /// The position with the height the track had at set-up (ignores a hovering track).
        engine::Vector3 PositionIgnoringHeight() const;
        /// Unit tangent in the direction of travel.
        engine::Vector3 Tangent() const;
        /// The point lies before the track's exit gate for its heading.
        bool IsBeforeExit() const;
        void UpdateTrackDistance(float d) { trackDistance = d; }
        sy::TrackParameter TrackParameter() const;
        /// "[Connection: track={0}, trackDistance={1}, heading={2}]".
        std::string ToString() const;

        engine::Ref<Track> track;
        float trackDistance = 0.0f;
        Heading heading = Heading::Right;
    };

    /// A spline of the connection with the mesh drawn along it.
    struct SplineMeshRef {
        void SetMeshSize(float size) { meshSize = size; }
        /// The mesh (or `meshOverride`) gets max(1, round(spline length / meshSize)) segments.
        void UpdateMesh(engine::SplineMesh* meshOverride = nullptr) const;

        engine::Ref<engine::Spline> spline;
        engine::Ref<engine::SplineMesh> mesh;
        float meshLength = 0.0f;
        float meshSize = 32.0f;
    };

    static constexpr const char* SPAWN_POOL_NAME = "GamePool";
    static constexpr const char* PROFILER_STR_UPDATE_SPLINE = "UpdateSpline and UpdateMesh";
    static constexpr float FADE_OUT_TIME = 0.3333f;

    /// Raised when the pool hands a connection out, ready to be dragged (the view dresses it).
    static inline engine::Event<TrackConnection&> OnConnectionSpawned;
    /// Raised at the end of FinalizeConnectTracks.
    static inline engine::Event<TrackConnection&> OnFinalizedConnection;
    /// Raised when the connection starts being destroyed (once, however often Destroy is called).
    static inline engine::Event<TrackConnection&> OnConnectionRemoved;
    /// Raised at the start of every UpdateSpline of this connection.
    engine::Event<TrackConnection&> OnTrackSplineWillUpdate;

    TrackConnection() = default;
    /// A copy (a pooled instance of a template) has the template's authored settings and none of its state.
    TrackConnection(const TrackConnection& other);
    TrackConnection& operator=(const TrackConnection&) = delete;

    /// Called on a template: a copy of its object from the "GamePool" pool at the template's pose, ready
    /// for dragging. Nullptr (logged) when the pool is missing.
    TrackConnection* SpawnNewConnection();

    void ConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                       SplineAccuracy accuracy);
    void FinalizeConnectTracks();
    /// Back to the pool at once: no removal event, no fade.
    void CancelConnection() { DespawnConnection(); }
    void ReturnToPool() { DespawnConnection(); }
    void DespawnConnection();
    /// Shows the end caps again, then fades out over FADE_OUT_TIME and goes back to the pool.
    void Destroy();

    void UpdateSpline(SplineAccuracy accuracy, engine::SplineMesh* meshOverride = nullptr);
    /// Interpolation steps for an accuracy: FAST 1; ACCURATE 3 and ULTRA_ACCURATE 6, or 4 and 9 for a
    /// spline longer than 300 units.
    int GetAccuracy(SplineAccuracy accuracy) const;

    bool IsValid();
    bool IsInConnectableArea() const;
    /// The largest turn in degrees between flattened tangents 20 units apart; cached against the spline's
    /// update counter.
    float TightestCurvature();
    /// Both ends on one track, and running along the track is shorter than the connection plus
    /// shortcutDistance.
    bool IsSameTrackFaster() const;
    virtual bool IsObstructed() const;

    float GetHandleDistanceForConnectionOfLength(float length) const {
        return curveRatio * length + curveDistance;
    }
    engine::Vector3 GetEntry() const;
    engine::Vector3 GetExit() const;
    engine::Vector3 GetMiddlePosition() const;
    Heading GetExitHeading() const { return to_.heading; }
    Track* GetExitTrack() const;
    TrackGate* GetExitGate() const;

    const ConnectionPoint& from() const { return from_; }
    const ConnectionPoint& to() const { return to_; }
    bool beingDestroyed() const { return beingDestroyed_; }
    bool hidTrackFromCap() const { return hidTrackFromCap_; }
    bool hidTrackToCap() const { return hidTrackToCap_; }
    /// Counts the returns to the pool: each time the connection goes back, the use that held it is over
    /// (TrackConnectionRef tells a later use from the one it was taken on).
    std::uint32_t handOutCount() const { return use_; }

    /// The spline of the first `splines` entry (the spline on this object when none is listed).
    engine::Spline* spline() const;
    /// The "GamePool" pool, looked up once it is found (a missing pool is logged each time it is asked).
    engine::Pool* SplineSpawnPool();
    /// The level world whose obstructions block this connection: the one set, else the scene's.
    void SetWorld(LevelWorld* world);
    LevelWorld* world() const;

    /// "[TrackConnection: from={0}, to={1}]".
    std::string ToString() const;

    // Authored.
    float curveDistance = 20.0f;
    float curveRatio = 0.2f;
    float maxCurvature = 35.0f;
    float tunnelSpaceWarping = 1.0f;
    float shortcutDistance = 40.0f;
    std::vector<SplineMeshRef> splines;

    // The hooks of the concrete kinds.
    virtual void DoConnectTracks(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint,
                                 SplineAccuracy accuracy) = 0;
    virtual void StartConnectTracks() = 0;
    virtual void DoFinalizeConnectTracks() = 0;
    virtual void DespawnedConnection() = 0;
    /// `fade`: the share of the fade time still to run (1 → 0).
    virtual void FadeOut(float /*fade*/) {}
    virtual void InitialiseSplineNodes() {}

  protected:
    void SetPoints(const ConnectionPoint& fromPoint, const ConnectionPoint& toPoint) {
        from_ = fromPoint;
        to_ = toPoint;
    }

  private:
    void CheckHideEndCaps();
    void CheckShowEndCaps();
    engine::Routine FadeOutRoutine();

    ConnectionPoint from_;
    ConnectionPoint to_;
    bool beingDestroyed_ = false;
    bool hidTrackFromCap_ = false;
    bool hidTrackToCap_ = false;
    engine::Ref<engine::Pool> spawnPool_;
    mutable engine::Ref<LevelWorld> world_;
    float cachedCurvature_ = 0.0f;
    std::int64_t cachedCurvatureFame_ = -1;
    std::uint32_t use_ = 0;
};

}  // namespace sy
