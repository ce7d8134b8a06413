/*
 * Answers where a connection starting on a given track can lead, by finding that track in a list
 * of baked per-track graphs. Callers reach the graph through instance(), which caches its search,
 * and the lookups go through GetGraphForTrack, which also gives the one-time warning about stale
 * data. The list is filled from stored data or by a bake; Start then derives the finish points
 * from the live tracks. The stepping helpers are lazy and use no graph state.
 */
#include "track/graph/connection_graph.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "track/gates/track_gate.h"
#include "track/graph/graph_bake.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

ConnectionGraph::TrackTrackGraphPair::TrackTrackGraphPair(Track* t, TrackGraph g)
    : _track(t), _graph(std::move(g)) {}

Track* ConnectionGraph::TrackTrackGraphPair::track() const {
    return _track.Get();
}
namespace {

// The cached graph of the running level; cleared when that graph is destroyed.
engine::Ref<ConnectionGraph> g_instance;
// The hierarchy's stamp when a search last found no graph: until it moves, there is still none.
std::uint64_t g_missingAt = 0;

}  // namespace

ConnectionGraph* ConnectionGraph::instance() {
    if (ConnectionGraph* g = g_instance.Get()) return g;
    if (g_missingAt == engine::HierarchyStamp::Current()) return nullptr;
    ConnectionGraph* found = nullptr;
    // A graph on the level world's own object is preferred; the wider search finds one placed
    // elsewhere.
    if (LevelWorld* w = engine::FindObjectOfType<LevelWorld>()) found = w->GetComponent<ConnectionGraph>();
    if (!found) found = engine::FindObjectOfType<ConnectionGraph>();
    g_instance = found;
    g_missingAt = found ? 0 : engine::HierarchyStamp::Current();
    return found;
}

LevelWorld* ConnectionGraph::world() const {
    if (auto* w = gameObject().GetComponentInParent<LevelWorld>()) return w;
    return engine::FindObjectOfType<LevelWorld>();
}

// The version is tested first, so a graph that is both old and baked from other tracks gets only
// the version warning. Both cases share one flag, mutable because const lookups set it.
void ConnectionGraph::WarnIfOutOfDate() const {
    if (warnedOutOfDate_) return;
    if (!IsLatestVersion()) {
        warnedOutOfDate_ = true;
        engine::Log::Warning(
            "Connection Graph is out of date (Current: {0} / Latest: {1}), rebuild this connection graph!",
            currentVersion, LATEST_VERSION);
    } else if (bakedFromOtherTracks) {
        warnedOutOfDate_ = true;
        engine::Log::Warning(
            "Connection Graph was baked from other tracks than this level's, rebuild this "
            "connection graph!");
    }
}

// The result points into `graphs`, so it must not be kept across a change to that vector, such as
// Apply clearing and refilling it.
const TrackGraph* ConnectionGraph::GetGraphForTrack(const Track* track) const {
    WarnIfOutOfDate();
    for (const TrackTrackGraphPair& p : graphs) {
        if (p.track() == track) return &p.graph();
    }
    return nullptr;
}

void ConnectionGraph::GetAllConnectionsForTrack(Track* fromTrack, Heading fromHeading,
                                                std::vector<Track*>& allConnections) const {
    allConnections.clear();
    allConnections.push_back(fromTrack);
    if (const TrackGraph* g = GetGraphForTrack(fromTrack)) {
        // A handle whose track was destroyed resolves to null and is skipped.
        for (const TrackGateRef& gate : g->GetPotentialExitsGates(fromHeading))
            if (const TrackGate* live = gate.Get()) allConnections.push_back(live->track.Get());
    }
}

float ConnectionGraph::GetLastConnectionPointBetweenTracks(const Track* from, Heading fromHeading,
                                                           const Track* to) const {
    if (const TrackGraph* g = GetGraphForTrack(from))
        return g->GetLastConnectableAreaToTrack(fromHeading, to);
    return fromHeading == Heading::Right ? 0.0f : 1.0f;
}

// The counter lives in the walker, so each walk starts again at `from`. From 0 to 1 in 5 steps
// gives 0, 0.25, 0.5, 0.75 and 1: dividing by steps − 1 brings the last value to `to`.
LazySequence<float> ConnectionGraph::StepFloat(float from, float to, int steps) {
    return LazySequence<float>([from, to, steps]() {
        return Walker<float>([from, to, steps, i = 0]() mutable -> std::optional<float> {
            if (i >= steps) return std::nullopt;
            const float v = from + static_cast<float>(i) / static_cast<float>(steps - 1) * (to - from);
            ++i;
            return v;
        });
    });
}

// The track is held as a plain pointer, so it must still be alive when the walk begins.
LazySequence<float> ConnectionGraph::StepParamOnTrack(const Track* t, float from, Heading head, int steps) {
    return LazySequence<float>([t, from, head, steps]() {
        // The gate is read when the walk begins.
        return StepFloat(from, t->GetExitGate(head).distanceOnTrack(), steps).GetWalker();
    });
}

LazySequence<float> ConnectionGraph::StepParamOnTrack(const Track* t, Heading head, int steps) {
    return LazySequence<float>([t, head, steps]() {
        return StepParamOnTrack(t, t->GetEntranceGate(head).distanceOnTrack(), head, steps).GetWalker();
    });
}

void ConnectionGraph::BuildTrackGraph(int threads) {
    LevelWorld* w = world();
    GraphBake::Bake(*this, w ? w->Tracks() : std::vector<Track*>{}, w, threads);
}

// Stored data carries no finish points and Apply does not compute them, so the graphs must be
// filled before this runs.
void ConnectionGraph::Start() {
    LevelWorld* w = world();
    const std::vector<Track*> tracks = w ? w->Tracks() : std::vector<Track*>{};
    for (TrackTrackGraphPair& p : graphs)
        p.graph().CalculateFinishPoints(tracks);
}

void ConnectionGraph::OnDestroy() {
    // Destroying another graph must not drop the cached one.
    if (g_instance.Get() == this) g_instance = nullptr;
}

bool ConnectionGraph::SameStoredData(const ConnectionGraph& o) const {
    if (currentVersion != o.currentVersion || nodeSpacing != o.nodeSpacing ||
        restrictions != o.restrictions ||
        onlyAllowCorrectDestinationConnections != o.onlyAllowCorrectDestinationConnections ||
        graphs.size() != o.graphs.size()) {
        return false;
    }
    // Pairs are compared by position, so the order of the graphs counts; equal sizes, checked
    // above, keep the index within both vectors.
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        if (graphs[i].track() != o.graphs[i].track() ||
            !graphs[i].graph().SameStoredData(o.graphs[i].graph())) {
            return false;
        }
    }
    return true;
}

}  // namespace sy
