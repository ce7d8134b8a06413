#pragma once
// TrackGraphNode: one sample point of a track's baked connection graph, with, per heading of travel, one
// ConnectionList per target track a connection can reach from here: the stretches of the target track on
// which the connection lands heading Right or Left.
//
// Each list keeps two sets of areas: the extended ones (every track at its extended length) and the same
// cut to the target track's standard length; the target track's current length mode picks the set.
#include <optional>
#include <string>
#include <vector>

#include "core/containers/pair.h"
#include "core/containers/ranges.h"
#include "core/heading.h"
#include "engine/math/types.h"
#include "track/connections/track_connection.h"

namespace sy {

class Destination;
class Track;
class TrackGate;
class TrackGraph;

class ConnectionList {
  public:
    /// A list with no track and no areas (what a node answers for a track it cannot reach).
    static const ConnectionList& Empty();

    ConnectionList() = default;
    /// A new list for `toTrack` with no areas.
    explicit ConnectionList(Track* toTrack) : track_(toTrack) {}
    /// The extended areas as given; the standard ones reduced to the target's standard range, or none
    /// when `includeInStandard` is false.
    ConnectionList(Track* toTrack, std::vector<FloatRange> rightAreas, std::vector<FloatRange> leftAreas,
                   bool includeInStandard);
    /// All four sets as stored.
    ConnectionList(Track* toTrack, std::vector<FloatRange> rightAreas, std::vector<FloatRange> leftAreas,
                   std::vector<FloatRange> rightAreasStandard, std::vector<FloatRange> leftAreasStandard)
        : track_(toTrack),
          rightAreas_(std::move(rightAreas)),
          leftAreas_(std::move(leftAreas)),
          rightAreasStandard_(std::move(rightAreasStandard)),
          leftAreasStandard_(std::move(leftAreasStandard)) {}

    Track* track() const { return track_.Get(); }
    /// By the target track's current length mode.
    const std::vector<FloatRange>& rightAreas() const;
    const std::vector<FloatRange>& leftAreas() const;
    const std::vector<FloatRange>& RightAreas(bool standard) const {
        return standard ? rightAreasStandard_ : rightAreas_;
    }
    const std::vector<FloatRange>& LeftAreas(bool standard) const {
        return standard ? leftAreasStandard_ : leftAreas_;
    }

    bool Any() const;
    /// Right when a right area starts below p; else Left when a left area ends above p; else None.
    OptionalHeading ConnectsToTrackBefore(float p) const;
    /// The latest Right landing at or before p, or the earliest Left landing at or after p, whichever is
    /// nearer (Right on a tie); nothing when there is neither.
    std::optional<Pair<float, Heading>> GetLastConnectionBefore(float p) const;
    /// d when an area holds it (right areas first), else the nearest area end (round the seam on a looped
    /// target track), with the landing heading.
    float GetClosestConnectionPoint(float d, Heading& heading) const;
    float GetClosestConnectionRight(float d) const;
    float GetClosestConnectionLeft(float d) const;
    static float GetClosestConnectionForHeading(const std::vector<FloatRange>& areas, Heading head, float d);
    /// For each range, its from and then its to: a nearer end becomes the best. True when anything changed.
    static bool CalculateBestDistanceInArea(float d, const std::vector<FloatRange>& ranges, float& bestD,
                                            float& bestDelta);
    float GetClosestConnectionPointWithDestination(float d, Heading& heading,
                                                   const Destination& destination) const;
    bool ConnectsToDestination(const Destination& destination) const;
    static std::vector<FloatRange> GetReducedRange(const std::vector<FloatRange>& areas,
                                                   const FloatRange& range);

    bool operator==(const ConnectionList& o) const;

  private:
    engine::Ref<Track> track_;
    std::vector<FloatRange> rightAreas_;
    std::vector<FloatRange> leftAreas_;
    std::vector<FloatRange> rightAreasStandard_;
    std::vector<FloatRange> leftAreasStandard_;
};

class TrackGraphNode {
  public:
    enum NodeFlags : int { NONE = 0, ISOLATED_LEFT = 2, ISOLATED_RIGHT = 4 };

    TrackGraphNode() = default;
    TrackGraphNode(Track* t, float position) : track(t), distOnTrack(position) {}

    /// The world position on the node's track.
    engine::Vector3 Position() const;
    int NodeIndex() const { return index; }
    /// "[Node:{0}[{1}:{2}] connxleft:{3} connxright:{4}]".
    std::string ToString() const;
    void InitialiseWithIndex(int i) {
        index = i;
        nodeFlags = NONE;
    }

    const std::vector<ConnectionList>& GetConnectionListFromHeading(Heading fromHeading) const {
        return fromHeading == Heading::Right ? connectionListsRight : connectionListsLeft;
    }
    /// The first list of the heading toward the track; ConnectionList::Empty() when there is none.
    const ConnectionList& GetConnectableAreasOnTrack(Heading fromHeading, const Track* targetTrack) const;
    bool HasAnyConnectionsForHeading(Heading heading) const {
        return !GetConnectionListFromHeading(heading).empty();
    }
    bool IsIsolatedNode(Heading heading) const {
        return (nodeFlags & (heading == Heading::Left ? ISOLATED_LEFT : ISOLATED_RIGHT)) != 0;
    }

    std::optional<TrackConnection::ConnectionPoint> GetBestAreaForPoint(Heading fromHeading, Track* toTrack,
                                                                        float d) const;
    std::optional<TrackConnection::ConnectionPoint> GetBestAreaForDestination(
        Heading fromHeading, Track* toTrack, float d, const Destination& destination) const;
    /// The exit gate that a list of heading h leads to for the destination, or nullptr.
    TrackGate* GetConnectingGateForDestination(const Destination& d, Heading h) const;
    std::optional<Pair<float, Heading>> GetLastConnectionBeforePos(Heading fromHeading, const Track* toTrack,
                                                                   float pos) const;

    // The bake.
    /// Adds the area (from, to) landing `toHeading` to the list toward t (a new list at the end when there
    /// is none).
    void AddLink(Heading fromHeading, Track* t, Heading toHeading, float from, float to);
    ConnectionList AddLinkToConnecitonList(const ConnectionList& cl, Heading heading, float from,
                                           float to) const;
    /// Marks the node isolated for the heading when a neighbour in `graph` has no list for it.
    void CheckIfIsIsolatedNode(Heading heading, const TrackGraph& graph);

    bool operator==(const TrackGraphNode& o) const = default;

    engine::Ref<Track> track;
    float distOnTrack = 0.0f;
    int index = -1;
    int nodeFlags = NONE;
    std::vector<ConnectionList> connectionListsRight;
    std::vector<ConnectionList> connectionListsLeft;
};

}  // namespace sy
