// TrainController's connection laying: every update of a drag takes where the train's path ends, asks the
// level's connection graph which tracks can be reached from there, lets the round pick the track the
// finger favours, searches the graph for the cheapest place to leave the train's track toward the finger
// and reshapes the one pending connection to it. Releasing the finger finalises it into the track history.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/log/log.h"
#include "track/connections/automatic_commit_connection_controller.h"
#include "track/gates/track_gate.h"
#include "track/graph/connection_graph.h"
#include "track/graph/track_graph.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/control/train_controller_round.h"
#include "trains/data/component_controller_data.h"
#include "trains/train.h"

namespace sy {
namespace {
// Starting cost of the search, so that the first node offering an area beats it.
constexpr float LAYING_LARGEST_COST = std::numeric_limits<float>::max();
/// The start moves onto its node beyond this many node radii; neighbours blend within the second.
constexpr float SNAP_TO_NODE_RADII = 2.0f;
constexpr float BLEND_NEIGHBOURS_RADII = 2.1f;
constexpr float SHORTCUT_MARGIN = 5.0f;
}  // namespace

// Runs during a drag unless the commit lock or the dead area holds it back, and also from
// ConnectToBestTrack, where a position on a track stands in for the finger. When no target or no
// end is found the pending connection is cancelled, so a release then has nothing to finalise.
void TrainController::UpdateTrack(Train* /*t*/, const engine::Vector3& position) {
    if (!owner_ || !data_->isConnectable) return;
    TrackHistory& history = owner_->trackHistory();
    if (history.IsEmpty()) return;

    // A new drag keeps at most the first connection ahead (none unless a chain is being built).
    const int n = history.CountFutureConnections();
    bool removed = false;
    if (n >= 2) {
        history.RemoveFutureConnections(n - 1);
        removed = true;
    } else if (n == 1 && !isBuildingConnectionChain_) {
        history.RemoveFutureConnections(1);
        removed = true;
    }
    // Told once, after the removal, so that listeners see the shortened history.
    if (removed) owner_->NotifyTrackChanged();

    const ConnectionPoint end = history.GetEndOfNextConnection();
    if (!end.track.Get()) {
        DestroyConnection();
        previousTargetTrack_.Reset();
        ClearSelectedTrack();
        return;
    }
    float startParam = end.trackDistance;
    // Positions are fractions of the track, so one unit of length is divided by the full length:
    // on a track 200 long it is 1 / 200 = 0.005, signed by the heading.
    if (n > 0) startParam += HeadingUtils::GetValue(end.heading) / end.track->FullLength();
    const TrackParameter start(end.track.Get(), startParam);

    std::vector<Track*> potentialTracks;  // the tracks this search may end on, for this call only
    if (const ConnectionGraph* graph = ConnectionGraph::instance())
        graph->GetAllConnectionsForTrack(end.track.Get(), end.heading, potentialTracks);
    if (isBuildingConnectionChain_) {
        std::erase_if(potentialTracks,
                      [](const Track* t) { return t->IsLoopedTrack() || !t->IsValidExits(); });
    }

    TrackParameter target;
    const ITrainControllerRound* round = RoundServices();
    if (round && !potentialTracks.empty()) {
        target = round->FindNearestFavouredTrack(potentialTracks, position, end.Tangent(),
                                                 owner_->destination(), previousTargetTrack_.Get());
    }
    if (target.track()) {
        // Only when no connection was ahead on entry may the search use a node slightly behind the
        // start.
        FindBestConnectionOnGraph(start, end.heading, target, n == 0);
    } else {
        DestroyConnection();
        previousTargetTrack_.Reset();
    }

    if (conn_)
        SetSelectedTrack(conn_->to().track.Get(), conn_->to().heading);
    else if (target.track() == end.track.Get())
        SetSelectedTrack(end.track.Get(), end.heading);
    else
        ClearSelectedTrack();
}

void TrainController::FindBestConnectionOnGraph(const TrackParameter& fromTrack, Heading fromHeading,
                                                const TrackParameter& targetTrack, bool allowFromFudging) {
    // The search may move this start onto a graph node, so it has to run before ConnectTracks,
    // which needs the moved value.
    ConnectionPoint start(fromTrack.track(), fromTrack.NormalizedParameter(), fromHeading);
    const std::optional<ConnectionPoint> end =
        FindTrackConnectionPoint(start, targetTrack.track(), targetTrack.NormalizedParameter(),
                                 allowFromFudging, owner_->destination());
    if (!end) {
        DestroyConnection();
        previousTargetTrack_.Reset();
        return;
    }
    // One pending connection is kept between updates and reshaped; a new one is spawned only when
    // there is none. Spawning can fail, hence the second check.
    if (!conn_) CreateConnection();
    if (!conn_) return;
    conn_->ConnectTracks(start, *end, SplineAccuracy::ACCURATE);
    // Remembered for the next update, when it is passed to the round's choice of track along with
    // the candidates.
    previousTargetTrack_ = targetTrack.track();
}

// For each node visited, adds the cost of moving the start there to the distance between the area
// the node offers and the target point, and keeps the cheapest. Returns nothing, with start
// unchanged, when the start's track has no valid graph or no node offers an area within reach. On
// success start may have been moved, so a caller that still needs the original must pass a copy.
std::optional<TrackConnection::ConnectionPoint> TrainController::FindTrackConnectionPoint(
    ConnectionPoint& start, Track* toTrack, float targetPoint, bool allowFudging,
    const Destination& destination) {
    const ConnectionGraph* graph = ConnectionGraph::instance();
    if (!graph || !start.track || !toTrack) return std::nullopt;
    const TrackGraph* g = graph->GetGraphForTrack(start.track.Get());
    if (!g || !g->Valid()) return std::nullopt;
    const Track& from = *start.track.Get();
    // The node radius as a fraction of the track: radius 2 on a track 200 long gives 0.01, so the
    // start snaps beyond 0.02 and neighbouring ends blend up to 0.021 apart.
    const float r = g->nodeRadius / from.FullLength();

    const TrackGraphNode* bestNode = nullptr;
    std::optional<ConnectionPoint> bestArea;
    float bestCost = LAYING_LARGEST_COST;
    g->VisitNodesAfterPosition(
        start.heading, start.trackDistance, allowFudging ? -r : 0.0f, [&](const TrackGraphNode* node) {
            const float d = from.CalculateDistanceOnTrack(node->distOnTrack, start.trackDistance);
            // A node whose move alone costs more than the best total cannot win: at a cost of 2
            // per unit and a best of 12, a node 7 away already costs 14.
            if (d > ConnectionSettings::MAX_STARTING_OFFSET ||
                ConnectionSettings::MOVE_STARTING_POINT_COST * d > bestCost)
                return true;
            const std::optional<ConnectionPoint> area =
                graph->onlyAllowCorrectDestinationConnections
                    ? node->GetBestAreaForDestination(start.heading, toTrack, targetPoint, destination)
                    : node->GetBestAreaForPoint(start.heading, toTrack, targetPoint);
            if (!area) return false;
            const float cost = ConnectionSettings::MOVE_STARTING_POINT_COST * d +
                               from.CalculateDistanceOnTrack(area->trackDistance, targetPoint);
            // Strictly less, so at equal cost the node visited first stays.
            if (cost < bestCost) {
                bestCost = cost;
                bestNode = node;
                bestArea = area;
            }
            return false;
        });
    if (!bestNode) return std::nullopt;

    const float nodePos = bestNode->distOnTrack;
    // Far from the node, or at an isolated one, the start jumps onto it and the area is used as
    // found. Otherwise the start stays where it is and the end is adjusted below.
    if (std::fabs(nodePos - start.trackDistance) > SNAP_TO_NODE_RADII * r ||
        bestNode->IsIsolatedNode(start.heading)) {
        start.trackDistance = nodePos;
        return bestArea;
    }
    // Close to the node: blend toward its neighbour on the start's side so the end glides with the start.
    const int last = static_cast<int>(g->nodes.size()) - 1;
    // Clamped because the first and last nodes have a neighbour on one side only.
    const int neighbour = std::clamp(bestNode->index + (start.trackDistance < nodePos ? -1 : 1), 0, last);
    const TrackGraphNode& m = g->nodes[static_cast<std::size_t>(neighbour)];
    const std::optional<ConnectionPoint> b = m.GetBestAreaForPoint(start.heading, toTrack, targetPoint);
    if (b) {
        const float h = std::fabs(b->trackDistance - bestArea->trackDistance);
        // Ends further apart than this are not blended, since a point between them need not belong
        // to either area.
        if (h <= BLEND_NEIGHBOURS_RADII * r && h != 0.0f) {
            // The start's share of the way from the node to its neighbour. Nodes at 0.50 and 0.51
            // with the start at 0.502 give f = 0.2; ends at 0.30 and 0.31 then blend to 0.8 * 0.30
            // + 0.2 * 0.31 = 0.302.
            const float f = (start.trackDistance - nodePos) / (m.distOnTrack - nodePos);
            return ConnectionPoint(bestArea->track.Get(),
                                   (1.0f - f) * bestArea->trackDistance + f * b->trackDistance,
                                   bestArea->heading);
        }
    }
    return bestArea;
}

// Does nothing without a pending connection, so callers need not check first.
void TrainController::FinalizeConnection() {
    if (!owner_ || !conn_) return;
    TrackConnection* c = conn_.Get();
    owner_->trackHistory().AddConnection(c);
    c->FinalizeConnectTracks();
    // Let go before the events go out: a listener that led to DestroyConnection would otherwise
    // cancel the connection just added to the history.
    conn_.Reset();
    if (TrainEvents* events = RoundEvents()) events->OnFinalizedTrackConnection.Invoke(*owner_, *c);
    owner_->NotifyTrackChanged();
    if (TrainEngine* engine = owner_->engine()) engine->StartEngine();
    ClearSelectedTrack();
}

// Cancels only what is still pending; a finalised connection has already left conn_ and is in the
// history.
void TrainController::DestroyConnection() {
    if (TrackConnection* c = conn_.Get()) c->CancelConnection();
    conn_.Reset();
}

// Tries the template named in the train's settings, then the connection graph's own, then the
// round's default. A named template that cannot be found is logged and the search goes on; null
// means that none of the three gave one.
TrackConnection* TrainController::GetTrackConnectionPrefab() const {
    ITrainControllerRound* round = RoundServices();
    if (data_ && !data_->trackConnectionPrefab.empty()) {
        if (TrackConnection* t = round ? round->ConnectionTemplate(data_->trackConnectionPrefab) : nullptr)
            return t;
        engine::Log::Error("{0}: connection template '{1}' cannot be found; the level's is used", data_->name,
                           data_->trackConnectionPrefab);
    }
    if (const ConnectionGraph* graph = ConnectionGraph::instance(); graph && graph->trackConnection)
        return graph->trackConnection.Get();
    const std::string& fallback = RoundSettings().defaultTrackConnectionPrefab;
    return round && !fallback.empty() ? round->ConnectionTemplate(fallback) : nullptr;
}

void TrainController::CreateConnection() {
    TrackConnection* prefab = GetTrackConnectionPrefab();
    if (!prefab) {
        engine::Log::Error("{0} has no connection template to lay a connection with",
                           owner_ ? owner_->ToString() : std::string("TrainController"));
        return;
    }
    conn_ = prefab->SpawnNewConnection();
}

// Plays a drag to the best exit's position and, if that leaves nothing pending, a second one to
// the nearest point of the closest track. If both fail, the finalising call does nothing.
void TrainController::ConnectToBestTrack() {
    const TrackGate* best = owner_ ? owner_->GetBestTargetExit() : nullptr;
    if (!best) return;
    UpdateTrack(owner_.Get(), best->Position());
    if (!conn_) {
        if (Track* closest = owner_->GetClosestTrack())
            UpdateTrack(owner_.Get(), TrackUtils::FindClosestPoint(*closest, owner_->GetPosition()));
    }
    FinalizeConnection();
}

// False with nothing pending, and also for a connection that ends on the track it started from.
bool TrainController::IsConnectingToDifferentTrack() const {
    return conn_ && conn_->from().track != conn_->to().track.Get();
}

// ---- Auto-commit and dead-area holds ---------------------------------------------------------------

bool TrainController::CanDoCommitLock() const {
    return conn_.IsAlive() && !isBuildingConnectionChain_;
}

// Measured from where the pending connection leaves its track, not from where the finger went
// down.
bool TrainController::CheckForTouchCommitAndContinue(const engine::Vector3& touchPosition) const {
    return conn_ && AutoCommitConnectionController::ShouldCommit(conn_->from().Position(), touchPosition);
}

bool TrainController::CheckForTrackLockingArea(const engine::Vector3& touchPosition) const {
    return conn_ && AutoCommitConnectionController::ShouldLock(conn_->from().Position(), touchPosition);
}

// Returns true while the drag must leave the pending connection as it is. The update that enters
// the locking area only sets the flag and still returns false, so the connection is reshaped once
// more before it is held. Once locked, moving on far enough finalises it and starts a chain; false
// is returned then so that the same update can lay the next connection. While a chain is being
// built, CanDoCommitLock ends the check early.
bool TrainController::CheckCommitLockingForMultipleConnections(const engine::Vector3& touchPosition) {
    if (!CanDoCommitLock()) return false;
    if (isCurrentConnectionLocked_) {
        if (CheckForTouchCommitAndContinue(touchPosition)) {
            FinalizeConnection();
            isBuildingConnectionChain_ = true;
            isCurrentConnectionLocked_ = false;
            return false;
        }
        isCurrentConnectionLocked_ = CheckForTrackLockingArea(touchPosition);
        return isCurrentConnectionLocked_;
    }
    isCurrentConnectionLocked_ = CheckForTrackLockingArea(touchPosition);
    return false;
}

// Returns true while a new touch should not yet lay anything: the train is on a connection with
// enough of it left, and the finger is still near where it went down. Leaving that area once sets
// a flag that lasts for the rest of the touch, so coming back to the starting point does not hold
// the drag again.
bool TrainController::OnConnectionContinueMovingDeadArea() {
    if (!owner_ || hasTouchLeftDeadArea_) return false;
    const TrackHistory& history = owner_->trackHistory();
    if (history.IsEmpty() || !history.IsOnAConnection()) return false;
    const TrainControllerSettings& settings = RoundSettings();
    if (history.DistanceLeftOnCurrentSection() <= settings.minDistanceForConsideredAtConnectionEnd)
        return false;
    const engine::Vector3 d = lastTouchPosition_ - startingTouchPosition_;
    if (glm::dot(d, d) < settings.minDistanceForContinueConnectionAfterHoldSq) return true;
    hasTouchLeftDeadArea_ = true;
    return false;
}

// ---- Queries the drag does not consult -------------------------------------------------------------

bool TrainController::IsValidTrackConnection(TrackConnection& connection) const {
    // All four conditions must hold; a curvature equal to the limit already fails.
    return connection.to().IsBeforeExit() && connection.TightestCurvature() < data_->connectionCurvature &&
           !connection.IsObstructed() && connection.IsInConnectableArea();
}

bool TrainController::TrackAcceptsConnectionsWithHeading(const Track& track, Heading heading) {
    // The two enums are compared by number, so their values for the same direction must stay
    // equal.
    return track.oneWayTrack == OptionalHeading::None ||
           static_cast<int>(track.oneWayTrack) == static_cast<int>(heading);
}

bool TrainController::IsConnectionAShortcut(const Track& track, const engine::Vector3& from,
                                            const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    // The margin makes small savings not count. With 30 in a straight line and 40 along the track,
    // 30 * 30 = 900 is below 35 * 35 = 1225, a shortcut; with 33 along the track, 28 * 28 = 784 is
    // not enough.
    const float along = TrackUtils::DistanceOnTrack(track, from, to) - SHORTCUT_MARGIN;
    return glm::dot(d, d) < along * along;
}

}  // namespace sy
