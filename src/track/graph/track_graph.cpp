/*
 * Builds and queries the graph of one track: nodes along it, each listing where connections to
 * other tracks may land. For a bake, CreateEmptyNodes lays the nodes, FindLinks tries connections
 * without changing the graph, AddLinks stores the runs found, and UpdateGatesAndFlags derives
 * gates and flags from them, so it has to follow the last AddLinks. Queries walk the nodes through
 * GetNodesAfterPosition, which starts at GetNodeIndex and carries on round a looped track. That
 * binary search needs the nodes in rising distOnTrack. CalculateFinishPoints precomputes per-track
 * tables from finished links.
 */
#include "track/graph/track_graph.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/spline/spline.h"
#include "track/gates/track_gate.h"
#include "track/splines/spline_utilities.h"
#include "track/track.h"
#include "track/track_utils.h"

namespace sy {
namespace {

// A linear search in a vector keeps the gates in the order they were first met, which
// SameStoredData relies on when it compares the lists.
void AddOnce(std::vector<TrackGateRef>& set, const TrackGate& gate) {
    const TrackGateRef ref(&gate);
    if (std::find(set.begin(), set.end(), ref) == set.end()) set.push_back(ref);
}

// Collects the gates a train can head for after landing: an area entered heading right leads to
// the target's exit gate for right, and likewise for left. Lists without areas are skipped before
// their track is dereferenced.
void GetAllPotentialGates(std::vector<TrackGateRef>& set, const std::vector<ConnectionList>& lists) {
    for (const ConnectionList& cl : lists) {
        if (!cl.Any()) continue;
        if (!cl.rightAreas().empty()) AddOnce(set, cl.track()->GetExitGate(Heading::Right));
        if (!cl.leftAreas().empty()) AddOnce(set, cl.track()->GetExitGate(Heading::Left));
    }
}

}  // namespace

// Closes the current run of landing nodes and stores it as one link from its first to its last
// node. A run of one node gives a link with equal ends. With no run open it stores nothing, so
// callers may call it at every break.
void GraphBuilderHelper::Finish() {
    if (groupStart && groupEnd && links)
        links->push_back({currentHeading, groupStart->distOnTrack, groupEnd->distOnTrack});
    groupStart = nullptr;
    groupEnd = nullptr;
}

bool TrackGraph::IsLooping() const {
    return !nodes.empty() && nodes.front().track && nodes.front().track->IsLoopedTrack();
}

bool TrackGraph::CanConnectToTrackGateFromHeading(const TrackGate* targetGate, Heading fromHeading) const {
    const auto& gates = GetPotentialExitsGates(fromHeading);
    return targetGate && std::find(gates.begin(), gates.end(), TrackGateRef(targetGate)) != gates.end();
}

// Finds the node from which a walk in heading `h` starts. The result may be one step outside the
// array: the node count when all nodes lie before the position heading right, -1 when all lie
// beyond it heading left, and also -1 for an empty graph. Callers must check the range before
// indexing.
int TrackGraph::GetNodeIndex(Heading h, float distance, float offset) const {
    if (nodes.empty()) return -1;
    const float v = distance + offset * HeadingUtils::GetValue(h);
    int lo = 0;
    int hi = static_cast<int>(nodes.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (nodes[static_cast<std::size_t>(mid)].distOnTrack < v) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The search can stop one node off, so the last step is settled per heading. With nodes at 0,
    // 0.25, 0.5, 0.75 and 1 and v = 0.6 it stops at index 3 (0.75): Right keeps 3, Left steps back
    // to 2 (0.5).
    const float at = nodes[static_cast<std::size_t>(lo)].distOnTrack;
    if (h == Heading::Right) return at < v ? lo + 1 : lo;
    return at > v ? lo - 1 : lo;
}

// The sequence holds a bare pointer to this graph and yields pointers into `nodes`, so it must not
// outlive the graph, nor may nodes be added or removed while it is walked.
LazySequence<const TrackGraphNode*> TrackGraph::GetNodesAfterPosition(Heading h, float dist,
                                                                      float offset) const {
    const TrackGraph* graph = this;
    return LazySequence<const TrackGraphNode*>([graph, h, dist, offset]() {
        const int count = static_cast<int>(graph->nodes.size());
        const int s = graph->GetNodeIndex(h, dist, offset);
        const bool looping = graph->IsLooping();
        const int step = h == Heading::Right ? 1 : -1;
        // The first run goes from s to the end in the heading; on a loop the second run goes round to s.
        struct State {
            int i;
            bool second;
        };
        auto state = State{s, false};
        return Walker<const TrackGraphNode*>(
            [graph, count, s, looping, step, state]() mutable -> std::optional<const TrackGraphNode*> {
                if (count == 0) return std::nullopt;
                if (!state.second) {
                    // A start of -1 or `count` makes the first run empty; a loop then goes
                    // straight to the second run, and an open track ends.
                    if (state.i >= 0 && state.i < count) {
                        const int i = state.i;
                        state.i += step;
                        return &graph->nodes[static_cast<std::size_t>(i)];
                    }
                    if (!looping) return std::nullopt;
                    state.second = true;
                    state.i = step > 0 ? 0 : count - 1;
                }
                // Stops short of s so that no node comes twice. With 5 nodes on a loop, s = 3
                // heading right gives 3, 4, 0, 1, 2, and s = 1 heading left gives 1, 0, 4, 3, 2.
                // The min and max let the second run cover all nodes when s lies outside the
                // array.
                const bool inSecondRun = step > 0 ? state.i < std::min(s, count) : state.i > std::max(s, -1);
                if (!inSecondRun || state.i < 0 || state.i >= count) return std::nullopt;
                const int i = state.i;
                state.i += step;
                return &graph->nodes[static_cast<std::size_t>(i)];
            });
    });
}

float TrackGraph::GetLastConnectableAreaToTrack(Heading fromHeading, const Track* toTrack) const {
    const auto& table = fromHeading == Heading::Right ? lastPointsRight : lastPointsLeft;
    const auto it = table.find(toTrack ? toTrack->id() : engine::ObjectId{});
    if (it != table.end()) return it->second;
    // An unlisted track gets the start of the walk in that heading, the same value the table holds
    // for a track that no node connects to.
    return fromHeading == Heading::Right ? 0.0f : 1.0f;
}

// Needs the links in place, as it reads each node's connectable areas. `tracks` must hold no null,
// since the section tables dereference every entry.
void TrackGraph::CalculateFinishPoints(const std::vector<Track*>& tracks) {
    lastPointsRight = BuildDictOfLastConnectionPoint(tracks, Heading::Right, 0.0f);
    lastPointsLeft = BuildDictOfLastConnectionPoint(tracks, Heading::Left, 1.0f);
    lastSectionPointsRight = BuildDictOfLastSectionPoints(tracks, Heading::Right);
    lastSectionPointsLeft = BuildDictOfLastSectionPoints(tracks, Heading::Left);
}

TrackGraph::PerTrack<float> TrackGraph::BuildDictOfLastConnectionPoint(const std::vector<Track*>& tracks,
                                                                       Heading heading, float start) const {
    PerTrack<float> out;
    for (const Track* t : tracks) {
        float last = start;
        for (const TrackGraphNode* n : GetNodesAfterPosition(heading, start, 0.0f)) {
            // Overwritten at each hit, so what remains is the last connectable node in the
            // direction of travel.
            if (n->GetConnectableAreasOnTrack(heading, t).Any()) last = n->distOnTrack;
        }
        // On a loop, a last point in the final third may belong to a stretch that runs on across
        // the seam. If nodes connect from 0.8 to 1 and from 0 to 0.1, the first lap heading right
        // ends with 1; the second, begun at 0.33333, passes 0.8 to 1 first and ends with 0.1.
        if (IsLooping() && ((heading == Heading::Right && last > 0.66667f) ||
                            (heading == Heading::Left && last < 0.33333f))) {
            // A lap that begins a third of the way round, so stretches on both sides of the seam are one.
            const float from = heading == Heading::Right ? 0.33333f : 0.66667f;
            for (const TrackGraphNode* n : GetNodesAfterPosition(heading, from, 0.0f)) {
                if (n->GetConnectableAreasOnTrack(heading, t).Any()) last = n->distOnTrack;
            }
        }
        out[t ? t->id() : engine::ObjectId{}] = last;
    }
    return out;
}

TrackGraph::PerTrack<std::vector<TrackGraph::StoppingZone>> TrackGraph::BuildDictOfLastSectionPoints(
    const std::vector<Track*>& tracks, Heading heading) const {
    PerTrack<std::vector<StoppingZone>> out;
    for (const Track* t : tracks) {
        std::vector<StoppingZone> list;
        const auto clear = GetClearTrackSections(
            *t, {SectionModifierType::NO_CONNECTION, SectionModifierType::NO_CONNECTION_IN});
        for (const FloatRange& section : clear) {
            // The end of the clear section that is met first in this heading: its low end going
            // right, its high end going left.
            const float pos = heading == Heading::Left ? section.Max() : section.Min();
            const auto r =
                GetBestConnectionBeforePosNodeToPos(heading, heading == Heading::Left ? 0.0f : 1.0f, t, pos);
            if (r) SafeAdd(list, r->First(), r->Second().First(), 1.0f);
        }
        out[t->id()] = std::move(list);
    }
    return out;
}

// Returns the stretches between the gates that no matching section covers. With gates at 0.05 and
// 0.95 and a matching section from 0.3 to 0.5, they are 0.05 to 0.3 and 0.5 to 0.95. It takes
// trackSections as sorted and not overlapping; two touching sections leave a zero-length range
// between them.
std::vector<FloatRange> TrackGraph::GetClearTrackSections(const Track& track,
                                                          const std::vector<SectionModifierType>& modifiers) {
    std::vector<FloatRange> out;
    float start = track.leftGate.distanceOnTrack();
    for (const TrackSectionModifier& m : track.trackSections) {
        if (!MatchesModifier(m, modifiers)) continue;
        out.emplace_back(start, m.start());
        start = m.end();
    }
    out.emplace_back(start, track.rightGate.distanceOnTrack());
    return out;
}

bool TrackGraph::MatchesModifier(const TrackSectionModifier& mod,
                                 const std::vector<SectionModifierType>& modifiers) {
    return std::find(modifiers.begin(), modifiers.end(), mod.type) != modifiers.end();
}

std::vector<TrackSectionModifier> TrackGraph::GetBrokenSections(
    const std::vector<TrackSectionModifier>& sections, const std::vector<SectionModifierType>& modifiers) {
    std::vector<TrackSectionModifier> out;
    for (const TrackSectionModifier& s : sections) {
        if (MatchesModifier(s, modifiers)) out.push_back(s);
    }
    return out;
}

OptionalHeading TrackGraph::CanNodeConnectBeforePosition(const TrackGraphNode& node, const Track* toTrack,
                                                         Heading fromHeading, float pos) {
    const ConnectionList& cl = node.GetConnectableAreasOnTrack(fromHeading, toTrack);
    if (!cl.Any()) return OptionalHeading::None;
    return cl.ConnectsToTrackBefore(pos);
}

// Walks all nodes instead of stopping at the first miss, because connectable stretches can have
// gaps. Returns null when no node connects before `pos`.
const TrackGraphNode* TrackGraph::GetLastConnectionNodeToPos(const Track* toTrack, Heading fromHeading,
                                                             float pos) const {
    const TrackGraphNode* last = nullptr;
    for (const TrackGraphNode* n :
         GetNodesAfterPosition(fromHeading, fromHeading == Heading::Right ? 0.0f : 1.0f, 0.0f)) {
        if (CanNodeConnectBeforePosition(*n, toTrack, fromHeading, pos) != OptionalHeading::None) last = n;
    }
    return last;
}

// Walks against the travel heading from `lookBackFromPos`, so the first hit is the nearest node
// behind it, and on a loop the walk goes on across the seam. The result pairs that node's distance
// with the landing found on `toTrack`.
std::optional<Pair<float, Pair<float, Heading>>> TrackGraph::GetBestConnectionBeforePosNodeToPos(
    Heading fromTrackHeading, float lookBackFromPos, const Track* toTrack, float pos) const {
    for (const TrackGraphNode* n :
         GetNodesAfterPosition(HeadingUtils::Not(fromTrackHeading), lookBackFromPos, 0.0f)) {
        if (auto r = n->GetLastConnectionBeforePos(fromTrackHeading, toTrack, pos)) {
            return Pair<float, Pair<float, Heading>>(n->distOnTrack, *r);
        }
    }
    return std::nullopt;
}

// The bake

void TrackGraph::CreateEmptyNodes(Track& t, float nodeSpacing) {
    // Half the spacing, so the reaches of two neighbouring nodes just meet; the step below doubles
    // it again.
    nodeRadius = nodeSpacing * 0.5f;
    nodes.clear();
    // Going from the entrance to the exit of the right heading lays the nodes in the rising order
    // that GetNodeIndex needs.
    const float from = t.GetEntranceGate(Heading::Right).distanceOnTrack();
    const float to = t.GetExitGate(Heading::Right).distanceOnTrack();
    for (const float p :
         SplineUtilities::StepAlongSplineParams(t.GetSplineOrNull(), nodeRadius * 2.0f, from, to)) {
        nodes.emplace_back(&t, p);
    }
}

// Picks the heading in which a connection lands on `toTrack`. Unless the restriction fixes it, the
// two tangents decide: a dot product of 0.8 lands heading right, -0.8 heading left, and 0.2 is too
// close to a right angle, so the position test below decides.
Heading TrackGraph::CalculateHeadingForConnection(const TrackConnection::ConnectionPoint& fromPoint,
                                                  const Track& toTrack, float toD, int restrictions) {
    if ((restrictions & ONLY_SAME_HEADING) != 0) return fromPoint.heading;
    const engine::Vector3 a = fromPoint.Tangent();
    const engine::Vector3 b = TrackUtils::GetTangentAtDistance(toTrack, toD);
    const float ab = glm::dot(b, a);
    if (ab < -0.45f || ab > 0.45f) return ab > 0.0f ? Heading::Right : Heading::Left;
    // Nearly at right angles: land heading away from the from point.
    engine::Vector3 c = TrackUtils::GetPositionAtDistance(toTrack, toD) - fromPoint.Position();
    const float len = glm::length(c);
    // Guards against dividing by zero when both points coincide; the dot product is then 0 and the
    // result is Left.
    if (len > 0.0f) c /= len;
    return glm::dot(b, c) > 0.0f ? Heading::Right : Heading::Left;
}

bool TrackGraph::PassesRestrictionsCheck(const TrackConnection& connection, int restrictions) {
    if ((restrictions & NEVER_CROSS_STREAMS) == 0) return true;
    const engine::Spline* s = connection.spline();
    // Only the middle of the connection is tested, because its ends lie on the two tracks and
    // would otherwise count as crossings.
    const FloatRange middle(0.1f, 0.9f);
    const FloatRange whole(0.0f, 1.0f);
    for (const Track* t : {connection.from().track.Get(), connection.to().track.Get()}) {
        if (t && SplineUtilities::DoesSplineIntersectInMiddle(s, middle, t->GetSplineOrNull(), whole, 5.0f,
                                                              0.01f)) {
            return false;
        }
    }
    return true;
}

// Changes nothing but `connection` and its own result, which is why Bake can run it on several
// threads with one trial each. The result has an entry for every node, empty for those that cannot
// start a connection, so AddLinks can match them by index.
std::vector<std::vector<TrackGraph::Link>> TrackGraph::FindLinks(Heading fromHeading, const TrackGraph& other,
                                                                 TrackConnection& connection,
                                                                 int restrictions) const {
    std::vector<std::vector<Link>> result(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TrackGraphNode& N = nodes[i];
        GraphBuilderHelper group;
        group.links = &result[i];
        if (!N.track || !N.track->IsConnectableFrom(N.distOnTrack)) continue;
        const TrackConnection::ConnectionPoint fromPoint(N.track.Get(), N.distOnTrack, fromHeading);
        for (const TrackGraphNode& M : other.nodes) {
            bool valid = false;
            Heading h = Heading::Right;
            // Compared by address, so a node never links to itself when `other` is this same
            // graph.
            if (&M != &N && M.track) {
                h = CalculateHeadingForConnection(fromPoint, *M.track, M.distOnTrack, restrictions);
                const TrackConnection::ConnectionPoint toPoint(M.track.Get(), M.distOnTrack, h);
                // The tests that need no spline go first: a landing they refuse is invalid however it is
                // laid.
                if (toPoint.IsBeforeExit() && M.track->IsConnectableTo(M.distOnTrack)) {
                    connection.ConnectTracks(fromPoint, toPoint, SplineAccuracy::FAST);
                    valid = connection.IsValid() && PassesRestrictionsCheck(connection, restrictions);
                }
            }
            if (valid) {
                if (h != group.currentHeading) {
                    // Finish stores currentHeading with the link, so it has to run before the
                    // heading changes. Landings heading right at 0.1, 0.2 and 0.3, a refusal at
                    // 0.4, then left at 0.5 and 0.6 give two links: right 0.1 to 0.3 and left 0.5
                    // to 0.6.
                    group.Finish();
                    group.currentHeading = h;
                }
                if (!group.groupStart) group.groupStart = &M;
                group.groupEnd = &M;
            } else {
                group.Finish();
            }
        }
        // Closes a run that reaches the last node of the other track, which no refusal has ended.
        group.Finish();
    }
    return result;
}

void TrackGraph::AddLinks(Heading fromHeading, Track* target, const std::vector<std::vector<Link>>& links) {
    for (std::size_t i = 0; i < nodes.size() && i < links.size(); ++i) {
        for (const Link& l : links[i])
            nodes[i].AddLink(fromHeading, target, l.toHeading, l.from, l.to);
    }
}

// Does search and merge in one go for a single heading. The target is read from the first node, so
// all nodes of `other` must lie on one track.
void TrackGraph::BuildGraphFromHeadingToOtherTrackWithConnection(Heading fromHeading, const TrackGraph& other,
                                                                 TrackConnection& connection,
                                                                 int restrictions) {
    if (other.nodes.empty()) {
        UpdateGatesAndFlags();
        return;
    }
    AddLinks(fromHeading, other.nodes.front().track.Get(),
             FindLinks(fromHeading, other, connection, restrictions));
    UpdateGatesAndFlags();
}

// Gathers the gates in fresh lists that replace the old ones at the end, so repeated calls do not
// pile up gates.
void TrackGraph::UpdateGatesAndFlags() {
    std::vector<TrackGateRef> right;
    std::vector<TrackGateRef> left;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TrackGraphNode& n = nodes[i];
        GetAllPotentialGates(right, n.connectionListsRight);
        GetAllPotentialGates(left, n.connectionListsLeft);
        n.InitialiseWithIndex(static_cast<int>(i));
        n.CheckIfIsIsolatedNode(Heading::Left, *this);
        n.CheckIfIsIsolatedNode(Heading::Right, *this);
    }
    directlyConnectableGatesRight = std::move(right);
    directlyConnectableGatesLeft = std::move(left);
}

// Compares floats exactly and lists in order. The tables made by CalculateFinishPoints are left
// out, as they are derived from the nodes.
bool TrackGraph::SameStoredData(const TrackGraph& o) const {
    return nodeRadius == o.nodeRadius && nodes == o.nodes &&
           directlyConnectableGatesRight == o.directlyConnectableGatesRight &&
           directlyConnectableGatesLeft == o.directlyConnectableGatesLeft;
}

}  // namespace sy
