/*
 * Runs one train from spawn to removal: it joins the round's events, places its path on the track,
 * looks for the exit it should head to, and ends by a timer or a crash. The round's update event
 * drives the per-frame work, and the callbacks fired from it let the attached parts move the
 * train. The track history is the shared state here: exit search, distances and track queries read
 * the head's position from it. The exit timer and a crash both finish in DestroyTrain, after the
 * carriages have been detached or handed over, because destroying the train's object would
 * otherwise take its children with it.
 */
#include "trains/train.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/utils/action_utils.h"
#include "core/utils/math_utils.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_ref.h"
#include "track/gates/track_gate.h"
#include "track/graph/connection_graph.h"
#include "track/graph/track_graph.h"
#include "track/graph/track_graph_node.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "track/world/level_world.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/driving/train_engine.h"
#include "trains/components/driving/train_look_ahead.h"
#include "trains/components/route/train_layout.h"
#include "trains/control/train_control.h"
#include "trains/crash/train_collision_data.h"
#include "trains/environment/game_pace_source.h"
#include "trains/train_animator.h"
#include "trains/train_definition.h"
#include "trains/trains_container.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace sy {

namespace {
ITrainCrashHandler* crashHandler = nullptr;  // the round's crash manager while it exists

// Squared distance on the ground plane; height is ignored, so (0, 5, 0) and (3, 0, 4) give 25, not
// 50. Results must be compared with squared limits.
float GroundDistanceSq(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Every train asks for the level's graph every update; the scene search behind a missing graph is made
// once per frame, not once per train.
const ConnectionGraph* CurrentGraph() {
    static std::int64_t frame = -1;
    static engine::Ref<ConnectionGraph> graph;
    const std::int64_t now = engine::Time::frameCount();
    // A second lookup within the frame happens only if the cached graph was set and has since
    // died. A lookup that found nothing leaves the id unset, so that null result stands until the
    // next frame.
    if (frame != now || (graph.id().IsSet() && !graph.IsAlive())) {
        frame = now;
        graph = engine::Ref<ConnectionGraph>(ConnectionGraph::instance());
    }
    return graph.Get();
}

// A null track, or one without a world, falls back to a scene search. That search may find
// nothing, so callers test the result.
LevelWorld* WorldOf(const Track* track) {
    LevelWorld* w = track ? track->world() : nullptr;
    return w ? w : engine::FindObjectOfType<LevelWorld>();
}
}  // namespace

ITrainCrashHandler* ITrainCrashHandler::Current() {
    return crashHandler;
}
// Stores the bare pointer and takes no ownership. Whoever sets a handler must replace it or set
// null before the handler goes, since TrainCrashed calls through it.
void ITrainCrashHandler::SetCurrent(ITrainCrashHandler* handler) {
    crashHandler = handler;
}

Train::Train() = default;

void Train::Awake() {
    JoinRound();
}

// Reached from both Awake and Initialise. The test for existing subscriptions makes the second
// call do nothing; otherwise each handler would run twice per round update.
void Train::JoinRound() {
    TrainsRound* trains = round();
    if (!trains || !roundSubscriptions_.Empty()) return;
    TrainsMovingEvents& moving = trains->moving;
    // These handlers capture this, so the subscriptions must not outlive the train; OnDestroy
    // clears them before anything else.
    roundSubscriptions_ += moving.OnTrainsUpdate.Subscribe([this] { HandleTrainsUpdate(); });
    roundSubscriptions_ += moving.OnTrainsLateUpdate.Subscribe([this] { HandleTrainsLateUpdate(); });
    roundSubscriptions_ += moving.OnWaitForCrashEntered.Subscribe([this] {
        if (alive && engine_) engine_->StopEngineDueToCrash();
    });
    roundSubscriptions_ += moving.OnCargoSalvageFinished.Subscribe([this](CargoSalvageResult r) {
        // Other salvage results leave the engine as it is.
        if (r == CargoSalvageResult::CONTINUE_ROUND && alive && engine_) engine_->RestartEngineAfterCrash();
    });
}

TrainsRound* Train::round() {
    // Found once; a round that has gone since is not replaced (the train goes with its scene).
    if (!round_.IsSet()) round_ = &TrainsRound::Of(*this);
    return round_.Get();
}

Train::~Train() {
    UnhookCarriages();
}

// Subscriptions go first so that no round event reaches a train being taken apart. The removal
// from the container is repeated here because the object can also be destroyed without passing
// through DestroyTrain, for example along with its parent.
void Train::OnDestroy() {
    roundSubscriptions_.Clear();
    if (TrainsContainer* c = TrainsContainer::instance()) c->Remove(*this);
    UnhookCarriages();
    // Whatever is still attached leaves, last first.
    components_.RemoveAll();
}

// Builds the object but does not start it: Initialise must follow to place it on a track and mark
// it alive. The definition and destination are set before the components are added, so these can
// already read them. Without a definition the train gets a default name and no components.
Train& Train::BuildTrain(std::shared_ptr<const TrainDefinition> def, const Destination& destination,
                         engine::Transform* parent, bool tutorialPreventsStoppingWhenNoValidPath) {
    engine::GameObject& go = engine::GameObject::Create(def ? def->name : std::string("Train"), parent);
    Train& train = go.AddComponent<Train>();
    train.definition = def;
    train.SetDestination(destination);
    if (def) def->AddComponentsTo(train, tutorialPreventsStoppingWhenNoValidPath);
    return train;
}

// Expects the engine to be attached already, as its top speed decides the starting point. The
// history must be set before the exits are searched, because that search takes the level from the
// starting track and measures from the head.
void Train::Initialise(Track* track, Heading heading, const ITrainSpawnSettings* spawn,
                       float warningTimeMultiplier) {
    JoinRound();  // a train built under an inactive parent has not woken yet
    alive = true;
    spawnData = spawn;
    const float maxSpeed = engine_ ? engine_->maxSpeed : 0.0f;
    const float warningTime = definition ? definition->warningTime : 0.0f;
    // The negative offset puts the head before the entrance by the distance covered at top speed
    // during the warning. With a warning of 5 s, a multiplier of 1 and a speed of 10, it starts 50
    // units out. Without an engine or a definition the offset is zero and the head starts at the
    // entrance.
    trackHistory_ = TrackHistory(track, heading, -(warningTime * warningTimeMultiplier * maxSpeed));
    if (Carriage* loco = Locomotive())
        trainAnimator = loco->gameObject().GetComponentInChildren<TrainAnimator>(true);
    UpdatePotentialExits();
    UpdateBestPotentialExit();
    // Registered before the spawn is announced, so listeners already find the train in the
    // container.
    if (TrainsContainer* c = TrainsContainer::instance()) c->Add(*this);
    ActionUtils::CallSafe(onPostInitialise_);
    if (TrainsRound* r = round()) ActionUtils::CallSafe(r->trains.OnTrainSpawned, *this);
}

void Train::HandleTrainsUpdate() {
    if (!alive) return;
    ActionUtils::CallSafe(onTrainUpdate_);
    // The callbacks just run may have ended the train, for instance through a crash. Without this
    // second test a dead train would go on to search for exits and run its timer.
    if (!alive) return;
    UpdateBestPotentialExit();
    RunDeathTimer();
}

void Train::HandleTrainsLateUpdate() {
    if (alive) ActionUtils::CallSafe(onTrainLateUpdate_);
}

void Train::RunDeathTimer() {
    // Zero or less means the timer is not running; HandleLastCarriageExited sets it.
    if (deathTimer <= 0.0f) return;
    deathTimer -= IGamePace::DeltaTime();
    // The step that crosses zero falls through to the removal, and the timer then stays at or
    // below zero, so this happens once. From 0.3 with steps of 0.2 it goes to 0.1 and returns,
    // then to -0.1 and continues.
    if (deathTimer > 0.0f) return;
    if (TrainsRound* r = round()) ActionUtils::CallSafe(r->trains.OnTrainWillBeDestroyed, *this);
    // The carriages go back while the train still counts as alive, so the pool takes them at once (the
    // slow way back is for wrecks).
    const std::vector<Carriage*> handed = carriages();
    // Clears the hooks and each carriage's link to this train before the pool gets them; the
    // copied list keeps the pointers for the loop below.
    TakeCarriages({});
    for (Carriage* c : handed) {
        if (!c) continue;
        // Detached from the train's object, which DestroyTrain is about to destroy together with
        // its children.
        c->transform().SetParent(nullptr);
        CarriageSpawnPoolManager::Return(*c, true);
    }
    DestroyTrain();
}

void Train::DestroyTrain() {
    if (!alive) {
        engine::Log::Error("DestroyTrain() called twice on {0}", ToString());
        return;
    }
    // Cleared before the callbacks, so a handler that calls back into TrainCrashed returns at once
    // and one that calls DestroyTrain is only logged.
    alive = false;
    ActionUtils::CallSafe(onTrainDestroyed_, static_cast<ITrainHost&>(*this));
    // Each connection leaves the history before it is destroyed, so the history does not keep a
    // section for it. After a crash the loop finds nothing, as TrainCrashed has already emptied
    // the connections.
    while (trackHistory_.HasAnyConnection()) {
        if (TrackConnection* c = trackHistory_.PopConnection()) c->Destroy();
    }
    if (TrainsContainer* c = TrainsContainer::instance()) c->Remove(*this);
    engine::Destroy(gameObject());
}

// Takes the connections off the path, tells the round, hands over or frees the carriages, and then
// destroys the train. The train is still alive and still has its carriages while the round's
// listeners run.
void Train::TrainCrashed(const TrainCollisionData& data) {
    if (!alive) return;
    // Two views of the same connections: plain pointers for the crash handler, and references for
    // the path without one, where a connection that a listener destroyed in the meantime must be
    // skipped.
    std::vector<TrackConnection*> connections;
    std::vector<TrackConnectionRef> connectionRefs;
    while (trackHistory_.HasAnyConnection()) {
        if (TrackConnection* c = trackHistory_.PopConnection()) {
            connections.push_back(c);
            connectionRefs.emplace_back(c);
        }
    }
    if (TrainsRound* r = round()) {
        ActionUtils::CallSafe(r->trains.OnTrainCrashed, *this, data);
        ActionUtils::CallSafe(r->trains.OnTrainWillBeDestroyed, *this);
    }
    const std::vector<engine::Ref<Carriage>> crashedRefs = carriages_;
    const std::vector<Carriage*> crashed = carriages();
    // A train without a definition counts as a game-ending crash.
    const bool gameEnding = definition ? definition->IsGameEndingCrash() : true;
    const bool counted = Locomotive() && Locomotive()->hasCountedScore;
    if (ITrainCrashHandler* handler = ITrainCrashHandler::Current()) {
        handler->CrashTrain(*this, crashed, connections, data, gameEnding, counted);
        // The list is dropped directly rather than through TakeCarriages, so the carriages' link
        // to this train is not cleared here. The handler has been given them by this point, and
        // the hooks must go so that later carriage events do not reach this train.
        UnhookCarriages();
        carriages_.clear();
    } else {
        // Without a crash manager the connections go, and the carriages stay where they crashed as a
        // wreck of their own (still debris for running trains) until the scene ends.
        for (const TrackConnectionRef& c : connectionRefs)
            if (c) c->Destroy();
        // Releases the carriages first; unparenting them afterwards keeps them in the scene when
        // the train's object is destroyed.
        TakeCarriages({});
        for (const engine::Ref<Carriage>& c : crashedRefs)
            if (c) c->transform().SetParent(nullptr);
    }
    DestroyTrain();
}

// Keeps one entry per slot, with null for a carriage that has gone, so indices match carriages_
// and callers must test each pointer. The result is a copy, which stays valid if the train's list
// changes during a loop.
std::vector<Carriage*> Train::carriages() const {
    std::vector<Carriage*> out;
    out.reserve(carriages_.size());
    for (const engine::Ref<Carriage>& c : carriages_)
        out.push_back(c.Get());
    return out;
}

Carriage* Train::Locomotive() const {
    return carriages_.empty() ? nullptr : carriages_.front().Get();
}

// Replaces the whole list. The old carriages are released before the new ones are claimed, so one
// present in both lists is let go and then taken again. Passing an empty list frees them all.
void Train::TakeCarriages(std::vector<Carriage*> newCarriages) {
    UnhookCarriages();
    // A carriage that already belongs to another train keeps that link.
    for (Carriage* c : carriages())
        if (c && c->train() == this) c->SetTrain(nullptr);
    carriages_.assign(newCarriages.begin(), newCarriages.end());
    Carriage::NotePlacementChanged();
    for (Carriage* c : newCarriages)
        if (c) c->SetTrain(this);
    HookCarriages();
}

void Train::HookCarriages() {
    // If the first or last carriage is missing, nothing is hooked, and the exit event that starts
    // the death timer will not arrive. With a single carriage both ends are the same one, and it
    // gets all three hooks.
    if (carriages_.empty() || !carriages_.front() || !carriages_.back()) return;
    Carriage& loco = *carriages_.front();
    locomotiveEntry_ =
        loco.OnCarriageBeginEntry.Subscribe([this](Carriage&) { HandleLocomotiveBeginEntry(); });
    locomotiveExiting_ =
        loco.OnCarriageBeginExiting.Subscribe([this](Carriage&) { HandleLocomotiveBeginExiting(); });
    lastCarriageExited_ =
        carriages_.back()->OnCarriageExited.Subscribe([this](Carriage&) { HandleLastCarriageExited(); });
}

void Train::UnhookCarriages() {
    locomotiveEntry_.Reset();
    locomotiveExiting_.Reset();
    lastCarriageExited_.Reset();
}

void Train::HandleLocomotiveBeginEntry() {
    if (TrainsRound* r = round()) ActionUtils::CallSafe(r->trains.OnTrainBeganEntry, *this);
}

void Train::HandleLocomotiveBeginExiting() {
    if (TrainsRound* r = round()) ActionUtils::CallSafe(r->trains.OnTrainBeganExit, *this);
    ActionUtils::CallSafe(onBeganExit_);
    if (controller_) controller_->BlockPlayerInput(TrainInputBlockReason::TrainExiting);
}

void Train::HandleLastCarriageExited() {
    if (TrainsRound* r = round()) ActionUtils::CallSafe(r->trains.OnTrainFinishedExiting, *this);
    // The train is not destroyed inside the carriage's own event, which is still being delivered;
    // RunDeathTimer does it on a later update.
    deathTimer = TIME_OF_DEATH_AFTER_EXIT;
}

bool Train::Stopped() const {
    return !engine_ || !engine_->engineOn;
}

void Train::SetDestination(const Destination& d) {
    destination_ = d.Clone();
    // Rebuilds the lists of gates only. The best exit keeps its previous value until the next
    // UpdateBestPotentialExit. For a train not yet alive, Initialise does this search once there
    // is a history.
    if (alive) UpdatePotentialExits();
    ActionUtils::CallSafe(OnTrainTargetTrackChanged, *this, destination_);
}

// Fills two lists from the gates that match the destination: exitCandidates_ takes them all, while
// potentialExits_ takes those open at this moment and is not refreshed when a gate changes later.
// Two matching gates, one of them closed, give two candidates and one potential exit.
void Train::UpdatePotentialExits() {
    potentialExits_.clear();
    exitCandidates_.clear();
    LevelWorld* world = WorldOf(trackHistory_.GetStartingTrack());
    if (!world) return;
    for (Track* t : world->Tracks()) {
        for (Heading h : {Heading::Left, Heading::Right}) {
            TrackGate& gate = t->GetExitGate(h);
            if (!gate.MatchesDestination(destination_)) continue;
            exitCandidates_.emplace_back(&gate);
            if (gate.allowExit) potentialExits_.emplace_back(&gate);
        }
    }
}

// Unlike carriages(), this skips entries whose gate has gone, so the result may be shorter than
// the stored list.
std::vector<TrackGate*> Train::potentialExits() const {
    std::vector<TrackGate*> live;
    live.reserve(potentialExits_.size());
    for (const TrackGateRef& gate : potentialExits_)
        if (TrackGate* g = gate.Get()) live.push_back(g);
    return live;
}

void Train::UpdateBestPotentialExit() {
    // Reset first, so an empty history or a search without a match leaves no exit rather than a
    // stale one.
    bestPotentialExit_ = TrackGateRef();
    if (trackHistory_.IsEmpty()) return;
    if (const ConnectionGraph* graph = CurrentGraph()) {
        const TrackConnection::ConnectionPoint end = trackHistory_.GetEndOfNextConnection();
        if (const TrackGraph* tg = graph->GetGraphForTrack(end.track.Get())) {
            const float position = trackHistory_.normalisedDistanceOnCurrentSection();
            const bool found =
                tg->VisitNodesAfterPosition(end.heading, position, 0.0f, [&](const TrackGraphNode* n) {
                    // Each visited node overwrites the choice, even with null, and the visitor
                    // reports success only for a real gate. A search without a hit therefore
                    // leaves the choice empty for the fallback below.
                    TrackGate* gate = n->GetConnectingGateForDestination(destination_, end.heading);
                    bestPotentialExit_ = TrackGateRef(gate);
                    return gate != nullptr;
                });
            if (found) return;
        }
    }
    // No graph, or nothing found: the nearest matching exit, one facing the other way costing more. The
    // candidates are every gate that accepts the destination, in level order; whether it allows exit now
    // is asked each time, as exits open and close during a round.
    const engine::Vector3 position = GetPosition();
    // Only the sign of the direction's sideways component matters; exactly zero counts as Left.
    const Heading heading =
        glm::dot(engine::vec3::right, GetCurrentDirection()) > 0.0f ? Heading::Right : Heading::Left;
    float best = std::numeric_limits<float>::max();
    for (const TrackGateRef& candidate : exitCandidates_) {
        TrackGate* gate = candidate.Get();
        if (!gate || !gate->allowExit) continue;
        const float d = glm::distance(position, gate->Position());
        // The cost is added to the distance before squaring, so it works in world units. If it
        // were 20, a gate 30 away facing the other way would score 50 squared, 2500, and lose to
        // one 40 away in the travel direction with 1600.
        const float score =
            gate->ExitHeading() == heading ? d * d : (d + TURNING_AROUND_COST) * (d + TURNING_AROUND_COST);
        if (score < best) {
            best = score;
            bestPotentialExit_ = TrackGateRef(gate);
        }
    }
}

// Finds the nearest or furthest other track the train can still connect to from where it is, or
// null when there is no graph, level or eligible track. startValue is the score the first
// candidate has to beat.
Track* Train::GetNextTrack(float startValue, bool closest) const {
    if (trackHistory_.IsEmpty()) return nullptr;
    const TrackSection* section = trackHistory_.GetCurrentTrackSection();
    Track* current = section ? section->track.Get() : nullptr;
    const ConnectionGraph* graph = CurrentGraph();
    const TrackGraph* tg = graph && current ? graph->GetGraphForTrack(current) : nullptr;
    LevelWorld* world = WorldOf(current);
    if (!tg || !world) return nullptr;
    const Heading heading = section->heading();
    const float position = trackHistory_.normalisedDistanceOnCurrentTrack();
    const engine::Vector3 trainPosition = GetPosition();
    Track* bestTrack = nullptr;
    float best = startValue;
    const TrainComparerMin min;
    const TrainComparerMax max;
    for (Track* t : world->Tracks()) {
        if (t == current) continue;
        const float area = tg->GetLastConnectableAreaToTrack(heading, t);
        // Positions grow towards the right, so the last connectable area must not lie behind the
        // train. At 0.6 heading right, an area at 0.8 still qualifies and one at 0.5 does not;
        // heading left it is the reverse.
        const bool eligible = heading == Heading::Right ? area >= position : area <= position;
        if (!eligible) continue;
        const engine::Vector3 p = TrackUtils::FindClosestPoint(*t, trainPosition);
        const engine::Vector3 diff = p - trainPosition;
        const float d = glm::dot(diff, diff);
        if ((closest ? min.Compare(d, best) : max.Compare(d, best)) > 0) {
            best = d;
            bestTrack = t;
        }
    }
    return bestTrack;
}

Track* Train::GetClosestTrack() const {
    return GetNextTrack(std::numeric_limits<float>::max(), true);
}

Track* Train::GetFurthestTrack() const {
    // The lowest float, not zero, is the start, so that even a track at distance zero can beat it.
    return GetNextTrack(-std::numeric_limits<float>::max(), false);
}

// Compares each of this train's carriages with the other's head and carriages, in squared ground
// distance. This train's own head is not used, so swapping the two trains can change the result.
// Without a live carriage here it returns the largest float.
float Train::GetClosestDistanceSqToOtherTrain(const Train& other) const {
    float best = std::numeric_limits<float>::max();
    const engine::Vector3 head = other.GetPosition();
    for (const engine::Ref<Carriage>& ref : carriages_) {
        const Carriage* c = ref.Get();
        if (!c) continue;
        const engine::Vector3 p = c->placedPosition();
        best = std::min(best, GroundDistanceSq(p, head));
        for (const engine::Ref<Carriage>& otherRef : other.carriages_)
            if (const Carriage* o = otherRef.Get())
                best = std::min(best, GroundDistanceSq(p, o->placedPosition()));
    }
    return best;
}

// Returns the largest float when no carriage is left, so such a train loses a nearest-train
// comparison.
float Train::GetDistanceSq(const engine::Vector3& position) const {
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<Carriage>& ref : carriages_)
        if (const Carriage* c = ref.Get())
            best = std::min(best, GroundDistanceSq(c->placedPosition(), position));
    return best;
}

float Train::GetDistanceSq(const engine::Ray& ray, float laterCarriageMultiplier) const {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < carriages_.size(); ++i) {
        const Carriage* c = carriages_[i].Get();
        if (!c) continue;
        const float d = MathUtils::RayDistanceToPointSq(ray, c->centerOfVolume());
        // The multiplier applies to a squared distance, so 4 makes later carriages count as twice
        // as far away. With a locomotive at 9 and a second carriage at 4, the values are 9 and 16,
        // and 9 wins.
        best = std::min(best, i == 0 ? d : d * laterCarriageMultiplier);
    }
    return best;
}

engine::Bounds Train::CalculateBounds() const {
    bool any = false;
    engine::Bounds b(GetPosition(), engine::Vector3(0.0f));
    for (const Carriage* c : carriages()) {
        if (!c) continue;
        for (const engine::Collider* col : c->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
            if (!any) {
                // The first collider replaces the starting box instead of extending it, which
                // would stretch the result to the head's position. A train without colliders keeps
                // the zero-size box at its head.
                b = col->bounds();
                any = true;
            } else {
                b.Encapsulate(col->bounds());
            }
        }
    }
    return b;
}

Carriage* Train::AddCarriageInPosition(const Carriage& carriageTemplate, int index) {
    Carriage* made = CarriageSpawnPoolManager::StaticCreate(carriageTemplate, &transform());
    if (!made) return nullptr;
    std::vector<Carriage*> next = carriages();
    const int n = static_cast<int>(next.size());
    // Wraps the index in both directions: with three carriages, 3 becomes 0 and -1 becomes 2. The
    // double remainder is needed because C++ gives -1 % 3 as -1. The new carriage goes in front of
    // the one at that slot, so an existing last carriage stays last.
    const int at = n == 0 ? 0 : ((index % n) + n) % n;
    next.insert(next.begin() + at, made);
    // The front carriage may have changed, so the full replacement is used to move the event hooks
    // as well. Positioning comes afterwards, once the layout can see the new list.
    TakeCarriages(std::move(next));
    if (layout_) layout_->PositionCarriages();
    return made;
}

bool Train::IsOnConnection() const {
    return std::any_of(carriages_.begin(), carriages_.end(),
                       [](const engine::Ref<Carriage>& c) { return c && c->isOnConnection; });
}

float Train::GetDistanceFromTrackPositionOnCurrentTrack(const TrackParameter& p) const {
    if (trackHistory_.IsEmpty()) return std::numeric_limits<float>::max();
    const TrackSection& section = trackHistory_.CurrentSection();
    if (!section.track || section.track != p.track()) return std::numeric_limits<float>::max();
    // Signed world distance along the travel direction. On a section 100 long with the train at
    // 0.3 and the point at 0.5, a direction of 1 gives 20 ahead and -1 gives -20, already behind.
    // The checks above return the largest float for a section without a track or a point on
    // another track.
    return section.FullLength() * section.direction() *
           (p.NormalizedParameter() - trackHistory_.normalisedDistanceOnCurrentSection());
}

TrainComponent* Train::AddTrainComponent(std::shared_ptr<TrainComponentData> data) {
    return components_.Add(*this, data);
}

TrainComponent* Train::AddTimedTrainComponent(std::shared_ptr<TrainComponentData> data, float seconds) {
    return components_.AddTimed(*this, data, seconds);
}

void Train::RemoveBoost(const std::string& boostId) {
    auto it = std::find(activeBoosts.begin(), activeBoosts.end(), boostId);
    if (it == activeBoosts.end()) {
        engine::Log::Warning("Can not remove boost '{0}' as it does not exist on train '{1}'", boostId,
                             gameObject().name);
        return;
    }
    // Erases one entry, so a boost listed twice stays active until it is removed twice.
    activeBoosts.erase(it);
}

bool Train::IsBoostActive(const std::string& boostId) const {
    return std::find(activeBoosts.begin(), activeBoosts.end(), boostId) != activeBoosts.end();
}

void Train::LocomotiveWasCountedForScore(Carriage&, bool exitedSuccessfully) {
    if (TrainsRound* r = round())
        ActionUtils::CallSafe(r->trains.OnTrainScoreCounted, *this, exitedSuccessfully);
}

void Train::NotifyTrackChanged() {
    Track* exitTrack = trackHistory_.GetExitTrack();
    TrackGate* gate = trackHistory_.GetExitGate();
    // Without an exit gate, listeners receive Right as the heading.
    const Heading heading = gate ? gate->ExitHeading() : Heading::Right;
    ActionUtils::CallSafe(OnTrainTrackChanged, *this, exitTrack, heading);
}

void Train::CountAsExitedSuccessfully() {
    for (Carriage* c : carriages())
        if (c) c->CountScore(true);
}

std::string Train::ToString() const {
    return "[" + gameObject().name + " " + destination_.label + "]";
}

float Train::GetMass() const {
    float m = 0.0f;
    for (const engine::Ref<Carriage>& ref : carriages_)
        if (const Carriage* c = ref.Get()) m += c->GetTotalMass();
    return m;
}

float Train::LayoutTotalWeight() const {
    return layout_ ? layout_->totalWeight : 0.0f;
}

void Train::AddOrUpdateSpeedMultiplier(const std::string& id, float multiplier) {
    if (engine_) engine_->AddOrUpdateSpeedMultiplier(id, multiplier);
}

void Train::RemoveSpeedMultiplier(const std::string& id) {
    if (engine_) engine_->RemoveSpeedMultiplier(id);
}

float Train::SpawnSpeedMultiplier() const {
    return spawnData ? spawnData->speedMultiplier() : 1.0f;
}

float Train::CurrentTrackSpeedModifier() const {
    if (trackHistory_.IsEmpty()) return 1.0f;
    const TrackSection& section = trackHistory_.CurrentSection();
    // A section without a track has no modifier to ask for, so the neutral 1 applies.
    if (!section.track) return 1.0f;
    return section.track->SpeedModifier(trackHistory_.normalisedDistanceOnCurrentSection(),
                                        section.heading());
}

bool Train::IsLookAheadBlocked() const {
    const TrainLookAhead* lookAhead = components_.Get<TrainLookAhead>();
    return lookAhead && lookAhead->IsBlocked();
}

engine::Vector3 Train::LocomotiveVelocity() const {
    return Locomotive() ? Locomotive()->velocity : engine::Vector3(0.0f);
}

bool Train::HasBegunEntering() const {
    return Locomotive() && Locomotive()->hasBegunEntering;
}

bool Train::IsExiting() const {
    return std::any_of(carriages_.begin(), carriages_.end(),
                       [](const engine::Ref<Carriage>& c) { return c && c->IsExiting(); });
}

// Looks at the gate at the end of the present path, so it turns false while that gate is closed,
// even if the destination matches.
bool Train::IsOnTargetTrack() const {
    const TrackGate* gate = trackHistory_.GetExitGate();
    return gate && gate->allowExit && gate->MatchesDestination(destination_);
}

bool Train::ExitGateAllowsExit() const {
    const TrackGate* gate = trackHistory_.GetExitGate();
    return gate && gate->allowExit;
}

engine::Transform* Train::CarriageTransform(int index) const {
    // Out-of-range indices and carriages that have gone both give null.
    if (index < 0 || index >= CarriageCount() || !carriages_[index]) return nullptr;
    return &carriages_[index]->transform();
}

// Bound to the carriage in front at the time of the call; it does not follow a later change of
// locomotive. Without a locomotive the returned subscription is empty and the handler is never
// called.
engine::Subscription Train::SubscribeLocomotiveExited(std::function<void()> handler) {
    if (!Locomotive()) return {};
    return Locomotive()->OnCarriageExited.Subscribe([h = std::move(handler)](Carriage&) { h(); });
}

}  // namespace sy
