/*
 * Answers where a connection leaving a node can land on another track and with which heading, and
 * adds the links behind those answers. A node picks its ConnectionList by heading and target
 * track, and that list searches its Right and Left areas for a landing. AddLink rebuilds the
 * matching list with the new area, which also recomputes its standard areas. Queries go through
 * rightAreas() and leftAreas(), so the same call can answer differently once the target's
 * useExtendedTrackLength changes. Isolation is checked last, when nodes are numbered and linked.
 */
#include "track/graph/track_graph_node.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "track/destinations/destination.h"
#include "track/gates/track_gate.h"
#include "track/graph/track_graph.h"
#include "track/track.h"
#include "track/track_utils.h"

namespace sy {
namespace {

// Stands for "nothing found yet" in the searches below, so a real candidate replaces it.
constexpr float FLOAT_MAX = std::numeric_limits<float>::max();

// Exact float comparison in stored order: the same areas listed in another order count as
// different.
bool SameAreas(const std::vector<FloatRange>& a, const std::vector<FloatRange>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].from != b[i].from || a[i].to != b[i].to) return false;
    }
    return true;
}

}  // namespace

// ConnectionList

const ConnectionList& ConnectionList::Empty() {
    // One shared instance, so callers can be handed a reference that outlives the call.
    static const ConnectionList empty;
    return empty;
}

ConnectionList::ConnectionList(Track* toTrack, std::vector<FloatRange> rightAreas,
                               std::vector<FloatRange> leftAreas, bool includeInStandard)
    : track_(toTrack), rightAreas_(std::move(rightAreas)), leftAreas_(std::move(leftAreas)) {
    // Stopping here leaves both standard sets empty, so a list with a target has no areas while
    // that target uses its standard length.
    if (!includeInStandard || !toTrack) return;
    // Standard landings stay 0.01 short of a gate that allows exit; a gate that does not leaves
    // its end of the range open. With a right exit at 0.9 and no left exit the range is 0 to 0.89.
    FloatRange standard(0.0f, 1.0f);
    if (toTrack->rightGate.allowExit) standard.to = toTrack->rightGate.standardDistanceOnTrack() - 0.01f;
    if (toTrack->leftGate.allowExit) standard.from = toTrack->leftGate.standardDistanceOnTrack() + 0.01f;
    rightAreasStandard_ = GetReducedRange(rightAreas_, standard);
    leftAreasStandard_ = GetReducedRange(leftAreas_, standard);
}

// The mode is read on each call, so a returned reference keeps naming the old set if the target's
// mode changes afterwards.
const std::vector<FloatRange>& ConnectionList::rightAreas() const {
    if (!track_) return rightAreas_;
    return track_->useExtendedTrackLength ? rightAreas_ : rightAreasStandard_;
}

const std::vector<FloatRange>& ConnectionList::leftAreas() const {
    if (!track_) return leftAreas_;
    return track_->useExtendedTrackLength ? leftAreas_ : leftAreasStandard_;
}

bool ConnectionList::Any() const {
    return track_ && (!rightAreas().empty() || !leftAreas().empty());
}

// Right areas are tried first, so Right is the answer even when a Left area would also qualify.
OptionalHeading ConnectionList::ConnectsToTrackBefore(float p) const {
    for (const FloatRange& a : rightAreas()) {
        if (a.Min() < p) return OptionalHeading::Right;
    }
    for (const FloatRange& a : leftAreas()) {
        if (a.Max() > p) return OptionalHeading::Left;
    }
    return OptionalHeading::None;
}

std::optional<Pair<float, Heading>> ConnectionList::GetLastConnectionBefore(float p) const {
    float a = -FLOAT_MAX;
    // An area spanning p is cut at p: 0.3 to 0.7 with p at 0.5 offers 0.5, not its far end.
    for (const FloatRange& r : rightAreas()) {
        if (r.Min() < p) a = std::max(a, std::min(r.Max(), p));
    }
    float c = FLOAT_MAX;
    for (const FloatRange& r : leftAreas()) {
        if (r.Max() > p) c = std::min(c, std::max(r.Min(), p));
    }
    // A side without a landing keeps its extreme value and fails its range test. With p 0.5, a
    // Right area 0.1 to 0.4 gives a = 0.4 and a Left area 0.7 to 0.9 gives c = 0.7; 0.1 is nearer
    // than 0.2, so the result is 0.4 heading Right.
    if (a < 0.0f && c > 1.0f) return std::nullopt;
    if (std::abs(p - a) <= std::abs(c - p)) return Pair<float, Heading>(a, Heading::Right);
    return Pair<float, Heading>(c, Heading::Left);
}

// bestD and bestDelta are read as well as written, so successive calls compete with each other. An
// equal distance does not replace the earlier end.
bool ConnectionList::CalculateBestDistanceInArea(float d, const std::vector<FloatRange>& ranges, float& bestD,
                                                 float& bestDelta) {
    bool changed = false;
    for (const FloatRange& r : ranges) {
        for (const float end : {r.from, r.to}) {
            const float delta = std::abs(end - d);
            if (delta < bestDelta) {
                bestD = end;
                bestDelta = delta;
                changed = true;
            }
        }
    }
    return changed;
}

float ConnectionList::GetClosestConnectionForHeading(const std::vector<FloatRange>& areas, Heading /*head*/,
                                                     float d) {
    for (const FloatRange& a : areas) {
        if (a.Contains(d)) return d;
    }
    // Without areas there is no end to choose and d itself is returned, so callers needing a real
    // landing must check for areas first.
    float bestD = d;
    float bestDelta = FLOAT_MAX;
    CalculateBestDistanceInArea(d, areas, bestD, bestDelta);
    return bestD;
}

float ConnectionList::GetClosestConnectionRight(float d) const {
    return GetClosestConnectionForHeading(rightAreas(), Heading::Right, d);
}

float ConnectionList::GetClosestConnectionLeft(float d) const {
    return GetClosestConnectionForHeading(leftAreas(), Heading::Left, d);
}

float ConnectionList::GetClosestConnectionPoint(float d, Heading& heading) const {
    const std::vector<FloatRange>& right = rightAreas();
    const std::vector<FloatRange>& left = leftAreas();
    for (const FloatRange& a : right) {
        if (a.Contains(d)) {
            heading = Heading::Right;
            return d;
        }
    }
    for (const FloatRange& a : left) {
        if (a.Contains(d)) {
            heading = Heading::Left;
            return d;
        }
    }
    float bestD = d;
    float bestDelta = FLOAT_MAX;
    CalculateBestDistanceInArea(d, right, bestD, bestDelta);
    // The Right pass's best carries over, so Left takes the heading only with a strictly nearer
    // end.
    const bool l1 = CalculateBestDistanceInArea(d, left, bestD, bestDelta);
    heading = l1 ? Heading::Left : Heading::Right;
    if (track_ && track_->IsLoopedTrack()) {
        // Round the seam: an end on the other side counts by its distance across it.
        const float d2 = d < 0.5f ? d + 1.0f : d - 1.0f;
        const bool r2 = CalculateBestDistanceInArea(d2, right, bestD, bestDelta);
        const bool l2 = CalculateBestDistanceInArea(d2, left, bestD, bestDelta);
        // Left goes first because its pass ran after Right's and had to beat it. If neither pass
        // improved, the heading found without crossing the seam stays.
        if (l2) {
            heading = Heading::Left;
        } else if (r2) {
            heading = Heading::Right;
        }
    }
    return bestD;
}

// The matching gate fixes the landing heading, even if the other heading lands nearer. When
// neither gate matches, d comes back unchanged with Right, so the result alone does not prove a
// match.
float ConnectionList::GetClosestConnectionPointWithDestination(float d, Heading& heading,
                                                               const Destination& destination) const {
    const bool R = track_ && track_->rightGate.MatchesDestination(destination);
    const bool L = track_ && track_->leftGate.MatchesDestination(destination);
    if (R && L) return GetClosestConnectionPoint(d, heading);
    if (R) {
        heading = Heading::Right;
        return GetClosestConnectionRight(d);
    }
    if (L) {
        heading = Heading::Left;
        return GetClosestConnectionLeft(d);
    }
    heading = Heading::Right;
    return d;
}

bool ConnectionList::ConnectsToDestination(const Destination& destination) const {
    if (!track_) return false;
    const bool right = !rightAreas().empty();
    const bool left = !leftAreas().empty();
    // A wildcard accepts either side that has areas; otherwise a side needs both areas and an exit
    // gate with that destination.
    if (destination.IsWildcard()) return right || left;
    return (right && destination == track_->GetExitGate(Heading::Right).destination) ||
           (left && destination == track_->GetExitGate(Heading::Left).destination);
}

std::vector<FloatRange> ConnectionList::GetReducedRange(const std::vector<FloatRange>& areas,
                                                        const FloatRange& range) {
    const float lo = range.Min();
    const float hi = range.Max();
    std::vector<FloatRange> out;
    for (const FloatRange& a : areas) {
        if ((a.from < lo && a.to < lo) || (a.from > hi && a.to > hi)) continue;
        if (a.from < a.to) {
            out.emplace_back(std::max(a.from, lo), std::min(a.to, hi));
        } else {
            out.emplace_back(std::min(a.from, hi), std::max(a.to, lo));
        }
    }
    return out;
}

// Compares all four stored sets, so the target's current length mode has no effect on equality.
bool ConnectionList::operator==(const ConnectionList& o) const {
    return track_ == o.track_ && SameAreas(rightAreas_, o.rightAreas_) &&
           SameAreas(leftAreas_, o.leftAreas_) && SameAreas(rightAreasStandard_, o.rightAreasStandard_) &&
           SameAreas(leftAreasStandard_, o.leftAreasStandard_);
}

// TrackGraphNode

engine::Vector3 TrackGraphNode::Position() const {
    return track ? TrackUtils::GetPositionAtDistance(*track, distOnTrack) : engine::Vector3(0.0f);
}

std::string TrackGraphNode::ToString() const {
    return fmt::format("[Node:{0}[{1}:{2}] connxleft:{3} connxright:{4}]", track ? track->ToString() : "null",
                       distOnTrack, index, connectionListsLeft.size(), connectionListsRight.size());
}

// The reference may point into this node's lists, so do not hold it across AddLink, which can
// replace or move them.
const ConnectionList& TrackGraphNode::GetConnectableAreasOnTrack(Heading fromHeading,
                                                                 const Track* targetTrack) const {
    for (const ConnectionList& cl : GetConnectionListFromHeading(fromHeading)) {
        if (cl.track() == targetTrack) return cl;
    }
    return ConnectionList::Empty();
}

std::optional<TrackConnection::ConnectionPoint> TrackGraphNode::GetBestAreaForPoint(Heading fromHeading,
                                                                                    Track* toTrack,
                                                                                    float d) const {
    const ConnectionList& cl = GetConnectableAreasOnTrack(fromHeading, toTrack);
    // Any() follows the target's length mode, so a node with only extended areas gives nothing at
    // standard length.
    if (!cl.Any()) return std::nullopt;
    Heading h = Heading::Right;
    const float p = cl.GetClosestConnectionPoint(d, h);
    return TrackConnection::ConnectionPoint(toTrack, p, h);
}

std::optional<TrackConnection::ConnectionPoint> TrackGraphNode::GetBestAreaForDestination(
    Heading fromHeading, Track* toTrack, float d, const Destination& destination) const {
    const ConnectionList& cl = GetConnectableAreasOnTrack(fromHeading, toTrack);
    if (!cl.Any()) return std::nullopt;
    Heading h = Heading::Right;
    const float p = cl.GetClosestConnectionPointWithDestination(d, h, destination);
    return TrackConnection::ConnectionPoint(toTrack, p, h);
}

TrackGate* TrackGraphNode::GetConnectingGateForDestination(const Destination& d, Heading h) const {
    for (const ConnectionList& cl : GetConnectionListFromHeading(h)) {
        // Passing this test also means the list has a track, so t can be dereferenced below.
        if (!cl.ConnectsToDestination(d)) continue;
        Track* t = cl.track();
        TrackGate& gR = t->GetExitGate(Heading::Right);
        TrackGate& gL = t->GetExitGate(Heading::Left);
        // Right is preferred when both gates qualify. A gate closed to exits is passed over and
        // the search goes on with the next list.
        if (!cl.rightAreas().empty() && gR.MatchesDestination(d) && gR.allowExit) return &gR;
        if (!cl.leftAreas().empty() && gL.MatchesDestination(d) && gL.allowExit) return &gL;
    }
    return nullptr;
}

std::optional<Pair<float, Heading>> TrackGraphNode::GetLastConnectionBeforePos(Heading fromHeading,
                                                                               const Track* toTrack,
                                                                               float pos) const {
    const ConnectionList& cl = GetConnectableAreasOnTrack(fromHeading, toTrack);
    if (!cl.Any()) return std::nullopt;
    return cl.GetLastConnectionBefore(pos);
}

// Keeps one list per target and heading, which the lookup relies on because it stops at the first
// match.
void TrackGraphNode::AddLink(Heading fromHeading, Track* t, Heading toHeading, float from, float to) {
    std::vector<ConnectionList>& lists =
        fromHeading == Heading::Right ? connectionListsRight : connectionListsLeft;
    for (ConnectionList& cl : lists) {
        if (cl.track() == t) {
            cl = AddLinkToConnecitonList(cl, toHeading, from, to);
            return;
        }
    }
    lists.push_back(AddLinkToConnecitonList(ConnectionList(t), toHeading, from, to));
}

ConnectionList TrackGraphNode::AddLinkToConnecitonList(const ConnectionList& cl, Heading heading, float from,
                                                       float to) const {
    // These copies follow the target's length mode but are stored as the extended areas, so links
    // must be added while the target is at extended length.
    std::vector<FloatRange> right = cl.rightAreas();
    std::vector<FloatRange> left = cl.leftAreas();
    (heading == Heading::Right ? right : left).emplace_back(from, to);
    // Entrance gates bound where a connection may start at standard length, while the constructor
    // uses exit gates to bound where it lands. With entrances at 0.2 and 0.8, a node at 0.1 gets
    // no standard areas.
    float start = 0.0f;
    float end = 1.0f;
    if (track) {
        if (track->leftGate.allowEntrances) start = track->leftGate.standardDistanceOnTrack();
        if (track->rightGate.allowEntrances) end = track->rightGate.standardDistanceOnTrack();
    }
    const bool includeInStandard = start <= distOnTrack && distOnTrack <= end;
    return ConnectionList(cl.track(), std::move(right), std::move(left), includeInStandard);
}

void TrackGraphNode::CheckIfIsIsolatedNode(Heading heading, const TrackGraph& graph) {
    // An unnumbered node has index -1, and without this check node 0 would pass for its neighbour.
    if (index < 0) return;
    const int count = static_cast<int>(graph.nodes.size());
    // One neighbour without connections is enough to set the flag. Flags are only added here;
    // InitialiseWithIndex clears them.
    for (const int n : {index - 1, index + 1}) {
        if (n < 0 || n >= count) continue;
        if (!graph.nodes[static_cast<std::size_t>(n)].HasAnyConnectionsForHeading(heading)) {
            nodeFlags |= heading == Heading::Left ? ISOLATED_LEFT : ISOLATED_RIGHT;
        }
    }
}

}  // namespace sy
