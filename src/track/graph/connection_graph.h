#pragma once
// ConnectionGraph: the level's baked table of where a player's connection may go: per track (in the level's
// order) a TrackGraph of nodes, each saying for both headings which tracks a connection reaches and over
// which stretches it lands. It sits on the level world's object; the touch controller and the trains ask
// it instead of laying trial connections.
//
// The graph is baked ahead of time (`switchyard bake-graph LEVEL.json`, see GraphBake) and stored beside
// the level (ConnectionGraphData); when the level starts each graph derives its finish-point tables.
#include <string>
#include <vector>

#include "core/containers/lazy_sequence.h"
#include "core/debug/debug_log.h"
#include "core/heading.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "track/graph/track_graph.h"

namespace sy {

class LevelWorld;
class Track;
class TrackConnection;

class ConnectionGraph : public engine::Behaviour {
  public:
    static constexpr int LATEST_VERSION = 1;
    static constexpr int STEPS = 30;

    enum class DebugGizmos : int { StandardLeft = 0, StandardRight = 1, ExtendedLeft = 2, ExtendedRight = 3 };

    struct TrackTrackGraphPair {
        TrackTrackGraphPair() = default;
        TrackTrackGraphPair(Track* t, TrackGraph g);
        Track* track() const;
        const TrackGraph& graph() const { return _graph; }
        TrackGraph& graph() { return _graph; }

        engine::Ref<Track> _track;
        TrackGraph _graph;
    };

    ConnectionGraph() = default;
    ConnectionGraph(const ConnectionGraph&) = default;
    ConnectionGraph& operator=(const ConnectionGraph&) = delete;

    /// The running level's graph: the one on the level world's object, cached until it is destroyed.
    static ConnectionGraph* instance();
    static bool Exists() { return instance() != nullptr; }
    /// The level world above this graph (else the scene's).
    LevelWorld* world() const;

    int CurrentVersion() const { return currentVersion; }
    bool IsLatestVersion() const { return currentVersion == LATEST_VERSION; }
    bool debugGizmosShowLeft() const {
        return debugGizmos == DebugGizmos::StandardLeft || debugGizmos == DebugGizmos::ExtendedLeft;
    }
    Heading debugShowHeading() const { return debugGizmosShowLeft() ? Heading::Left : Heading::Right; }
    bool debugGizmosShowStandard() const {
        return debugGizmos == DebugGizmos::StandardLeft || debugGizmos == DebugGizmos::StandardRight;
    }

    /// The graph of the track, or nullptr. An out-of-date graph is warned about once, then used as it is.
    const TrackGraph* GetGraphForTrack(const Track* track) const;
    /// fromTrack, then the track of every exit gate its graph reaches in the heading (none for a track
    /// without a graph).
    void GetAllConnectionsForTrack(Track* fromTrack, Heading fromHeading,
                                   std::vector<Track*>& allConnections) const;
    /// How far along `from` a connection toward `to` can last start (0 heading Right, 1 heading Left when
    /// `from` has no graph).
    float GetLastConnectionPointBetweenTracks(const Track* from, Heading fromHeading, const Track* to) const;

    /// from + i / (steps − 1) × (to − from) for i = 0 … steps − 1 (steps of at least 2).
    static LazySequence<float> StepFloat(float from, float to, int steps);
    static LazySequence<float> StepParamOnTrack(const Track* t, float from, Heading head, int steps);
    static LazySequence<float> StepParamOnTrack(const Track* t, Heading head, int steps);

    /// Bakes the graph from the level world's tracks with `trackConnection` (see GraphBake); `threads` 0
    /// uses every core. Without a template it warns and changes nothing.
    void BuildTrackGraph(int threads = 0);

    /// Editor progress hooks: nothing in the game.
    void ShowProgressBar(const Track* /*t*/, int /*doneCount*/, int /*toDoCount*/) {}
    void ClearProgressBar() {}

    /// Builds every graph's finish-point tables.
    void Start() override;
    /// With debug drawing on: the graph's landing areas are shown by a debug mesh under the level world,
    /// made once (the graph does not change during a round).
    void LateUpdate() override;
    /// From each node, white lines to the two ends of every area it can land on and a green fan over the
    /// area, both headings, of the set (standard or extended) that `debugGizmos` names; at most
    /// MAX_DEBUG_AREAS areas. Returns how many areas it added.
    int DrawDebugGizmos(D::MeshHolder& mesh) const;
    /// The object that shows the debug mesh, once made.
    engine::GameObject* debugView() const { return debugView_.Get(); }
    static constexpr int MAX_DEBUG_AREAS = 100;
    void OnDestroy() override;

    /// The stored data matches exactly (versions, settings, nodes, lists, areas, gates).
    bool SameStoredData(const ConnectionGraph& o) const;

    std::vector<TrackTrackGraphPair> graphs;
    int currentVersion = 0;
    engine::Ref<TrackConnection> trackConnection;  // the template the bake lays its trial connections with
    float nodeSpacing = 20.0f;
    bool onlyAllowCorrectDestinationConnections = false;
    DebugGizmos debugGizmos = DebugGizmos::StandardLeft;
    int restrictions = TrackGraph::NONE;
    /// Set when the stored graph was baked from other tracks than the level's (see ConnectionGraphData).
    bool bakedFromOtherTracks = false;

  private:
    void WarnIfOutOfDate() const;
    mutable bool warnedOutOfDate_ = false;
    engine::Ref<engine::GameObject> debugView_;
};

}  // namespace sy
