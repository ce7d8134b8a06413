#pragma once
// TrackGraph: the baked connection graph of one track: its nodes in rising position, the exit gates its
// connections can lead to per heading, and the tables derived when the level starts (how far along this
// track a connection toward each other track can still start).
//
// Everything here is read-only while a level runs; the queries are asked every frame by every train and on
// every touch movement. A graph without nodes answers every query with its default.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/containers/lazy_sequence.h"
#include "core/containers/pair.h"
#include "core/containers/ranges.h"
#include "core/heading.h"
#include "engine/object/object_id.h"
#include "track/gates/track_gate_ref.h"
#include "track/graph/track_graph_node.h"
#include "track/track_section_modifier.h"

namespace sy {

class Track;
class TrackConnection;

/// Hashes an object id, so a table can be keyed by the object itself rather than by its address.
struct ObjectIdHash {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(id.generation) << 32) | id.index);
    }
};

class TrackGraph {
  public:
    /// A table per track of the level, keyed by the track's id.
    template <typename V>
    using PerTrack = std::unordered_map<engine::ObjectId, V, ObjectIdHash>;

    enum Restrictions : int { NONE = 0, ONLY_SAME_HEADING = 1, NEVER_CROSS_STREAMS = 2 };

    /// Editor drawing aid: where on the other track a train must have its connection by.
    struct StoppingZone {
        StoppingZone() = default;
        StoppingZone(float fromStop, float targetStop, float targetContinue)
            : stopPoint(fromStop), lastPosOnEndTrack(targetStop), nextGoodPosOnEndTrack(targetContinue) {}
        float stopPoint = 0.0f;
        float lastPosOnEndTrack = 0.0f;
        float nextGoodPosOnEndTrack = 0.0f;
    };

    bool Valid() const { return !nodes.empty(); }
    /// The track of the first node is a looped track.
    bool IsLooping() const;
    const std::vector<TrackGateRef>& GetPotentialExitsGates(Heading fromHeading) const {
        return fromHeading == Heading::Right ? directlyConnectableGatesRight : directlyConnectableGatesLeft;
    }
    bool CanConnectToTrackGateFromHeading(const TrackGate* targetGate, Heading fromHeading) const;

    /// Right: the first node at or after distance + offset (count when none); Left: the last node at or
    /// before distance − offset (−1 when none). −1 for a graph without nodes.
    int GetNodeIndex(Heading h, float distance, float offset) const;
    /// The nodes ahead of a position in the order of travel; on a loop once all round. Lazy: the start is
    /// found when the walk begins, and each walk starts afresh.
    LazySequence<const TrackGraphNode*> GetNodesAfterPosition(Heading h, float dist, float offset) const;
    /// The same walk with nothing allocated, for the queries of every frame: `visit(node)` is called on
    /// each node in turn until it returns true. True when a visit did.
    template <typename Visit>
    bool VisitNodesAfterPosition(Heading h, float dist, float offset, Visit&& visit) const {
        const int count = static_cast<int>(nodes.size());
        if (count == 0) return false;
        const int s = GetNodeIndex(h, dist, offset);
        const int step = h == Heading::Right ? 1 : -1;
        for (int i = s; i >= 0 && i < count; i += step) {
            if (visit(&nodes[static_cast<std::size_t>(i)])) return true;
        }
        if (!IsLooping()) return false;
        // On a loop the second run goes round to the start.
        for (int i = step > 0 ? 0 : count - 1; step > 0 ? i < std::min(s, count) : i > std::max(s, -1);
             i += step) {
            if (i < 0 || i >= count) return false;
            if (visit(&nodes[static_cast<std::size_t>(i)])) return true;
        }
        return false;
    }

    /// The last position of this track from which a connection toward `toTrack` can start: for a track that
    /// is not one of the level's, 0 heading Right and 1 heading Left (as for a track no node reaches).
    float GetLastConnectableAreaToTrack(Heading fromHeading, const Track* toTrack) const;
    /// Builds the four derived tables for the level's tracks.
    void CalculateFinishPoints(const std::vector<Track*>& tracks);
    PerTrack<float> BuildDictOfLastConnectionPoint(const std::vector<Track*>& tracks, Heading heading,
                                                   float start) const;
    PerTrack<std::vector<StoppingZone>> BuildDictOfLastSectionPoints(const std::vector<Track*>& tracks,
                                                                     Heading heading) const;
    /// The stretches between the gates free of the given section types, in track order.
    static std::vector<FloatRange> GetClearTrackSections(const Track& track,
                                                         const std::vector<SectionModifierType>& modifiers);
    static bool MatchesModifier(const TrackSectionModifier& mod,
                                const std::vector<SectionModifierType>& modifiers);
    static std::vector<TrackSectionModifier> GetBrokenSections(
        const std::vector<TrackSectionModifier>& sections, const std::vector<SectionModifierType>& modifiers);
    static OptionalHeading CanNodeConnectBeforePosition(const TrackGraphNode& node, const Track* toTrack,
                                                        Heading fromHeading, float pos);
    const TrackGraphNode* GetLastConnectionNodeToPos(const Track* toTrack, Heading fromHeading,
                                                     float pos) const;
    std::optional<Pair<float, Pair<float, Heading>>> GetBestConnectionBeforePosNodeToPos(
        Heading fromTrackHeading, float lookBackFromPos, const Track* toTrack, float pos) const;
    static void SafeAdd(std::vector<StoppingZone>& list, float from, float toStop, float toContinue) {
        list.emplace_back(from, toStop, toContinue);
    }

    // The bake.
    /// One node every nodeSpacing world units between the gates (at the track's current length).
    void CreateEmptyNodes(Track& t, float nodeSpacing);
    /// Landing heading of a connection from `fromPoint` to toTrack at toD.
    static Heading CalculateHeadingForConnection(const TrackConnection::ConnectionPoint& fromPoint,
                                                 const Track& toTrack, float toD, int restrictions);
    static bool PassesRestrictionsCheck(const TrackConnection& connection, int restrictions);
    /// One run of consecutive valid landings on a target track, with its landing heading.
    struct Link {
        Heading toHeading = Heading::Right;
        float from = 0.0f;
        float to = 0.0f;
        bool operator==(const Link&) const = default;
    };
    /// Per node of this graph, the links toward the track of `other` (the target track's graph): trial
    /// connections to every node of `other`, each run of valid landings with one landing heading one link.
    /// Changes nothing but the connection, so the work for several targets can run at once.
    std::vector<std::vector<Link>> FindLinks(Heading fromHeading, const TrackGraph& other,
                                             TrackConnection& connection, int restrictions) const;
    /// Adds links found by FindLinks to the nodes.
    void AddLinks(Heading fromHeading, Track* target, const std::vector<std::vector<Link>>& links);
    /// FindLinks, AddLinks, then UpdateGatesAndFlags.
    void BuildGraphFromHeadingToOtherTrackWithConnection(Heading fromHeading, const TrackGraph& other,
                                                         TrackConnection& connection, int restrictions);
    /// Numbers the nodes, marks isolated ones and collects the reachable exit gates.
    void UpdateGatesAndFlags();

    /// Same stored data (nodes, lists, areas, gates, radius), compared exactly.
    bool SameStoredData(const TrackGraph& o) const;

    // Stored.
    std::vector<TrackGraphNode> nodes;
    float nodeRadius = 0.0f;
    // The exit gates the nodes' links reach, by handle: a gate lives inside its track.
    std::vector<TrackGateRef> directlyConnectableGatesRight;
    std::vector<TrackGateRef> directlyConnectableGatesLeft;

    // Derived when the level starts.
    PerTrack<float> lastPointsRight;
    PerTrack<float> lastPointsLeft;
    PerTrack<std::vector<StoppingZone>> lastSectionPointsRight;
    PerTrack<std::vector<StoppingZone>> lastSectionPointsLeft;
};

/// One group of consecutive valid landings with one landing heading, while a node's links are found.
struct GraphBuilderHelper {
    /// Records the group as a link when it has a start and an end, then clears it.
    void Finish();

    std::vector<TrackGraph::Link>* links = nullptr;
    const TrackGraphNode* groupStart = nullptr;
    const TrackGraphNode* groupEnd = nullptr;
    Heading currentHeading = Heading::Right;
};

}  // namespace sy
