/*
 * Steers the map's tutorial queue: it decides when the bridge tutorials enter it and when its next
 * entry may take the screen. Init hooks the checks to map events; CheckForAlloyTutorial holds the
 * camera and city input for a short wait, RunAlloyTutorial releases both and queues part one, and
 * the closing of the received-tiles state queues part two. One flag keeps the alloy sequence from
 * starting twice, another reports it as under way even while the queue is empty. The callbacks
 * capture this, so Cleanup has to drop them before the runner goes.
 */
#include "mapscreens/states/state_map_tutorial.h"

#include "engine/assets/type_registry.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/map_tutorial_queue.h"
#include "playerdata/save/active_save.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(State_MapTutorial);

namespace {

// Block and unblock name the same reason, so they must come in pairs; with no registry the call
// does nothing.
void SetLocationInputBlocked(bool blocked) {
    WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return;
    if (blocked)
        registry->BlockCityInput(InteractionBlockReason::RUNNING_BRIDGE_TUTORIAL);
    else
        registry->UnblockCityInput(InteractionBlockReason::RUNNING_BRIDGE_TUTORIAL);
}

// With no active save the answer is false, the same as for a player who never had a bridge.
bool PlayerHasEverHadABridge() {
    const PlayerDataStore* save = ActiveSave();
    return save && save->HasEverHadABridge();
}

}  // namespace

bool State_MapTutorial::TutorialQueued() const {
    return queue_ && queue_->HasTutorialQueued();
}

void State_MapTutorial::Read(const engine::FieldReader& r) {
    // Names are appended, so a second Read would add to the list and not replace it.
    for (const std::string& name : r.Get<std::vector<std::string>>("statesToBlockTutorial", {}))
        statesToBlockTutorial.push_back(SimpleStateRef{name});
    r.Read("alloyBridgesTutorial", alloyBridgesTutorial);
    r.Read("alloyBridgesTutorial_part2", alloyBridgesTutorial_part2);
    r.Read("ironBridgesTutorial", ironBridgesTutorial);
    r.Read("numberOfConnectedPorts", numberOfConnectedPorts);
    receiveTilesState.name = r.Get<std::string>("receiveTilesState", "");
    // Kept as raw JSON and handed to the queue's FlagsHold as it is; without the field it stays a
    // null value.
    if (r.Has("requireFlagsForBridgeTut")) requireFlagsForBridgeTut = r.json().at("requireFlagsForBridgeTut");
}

bool State_MapTutorial::IsTutorialRunning() const {
    return state() && state()->focused();
}

void State_MapTutorial::EmptyTutorialQueue() {
    if (queue_) queue_->ResetQueue();
}

bool State_MapTutorial::IsMapTutorialQueuedOrRunning() const {
    if (TutorialQueued() || IsTutorialRunning()) return true;
    // Queue and focus alone leave gaps: the camera block covers the wait before part one, and the
    // flag below covers the stretch until the received-tiles state closes.
    if (queue_ && queue_->IsCameraBlocked(MapTutorialQueue::WAITING_FOR_TUTORIAL)) return true;
    return isRunningBridgeTutorial_;
}

bool State_MapTutorial::IsBlocked() const {
    // A name that resolves to no state is passed over and blocks nothing.
    for (const SimpleStateRef& ref : statesToBlockTutorial)
        if (const SimpleState* s = ref.state(); s && s->focused()) return true;
    return false;
}

bool State_MapTutorial::ShouldShow() {
    // TutorialQueued comes first because it proves queue_ is set before the next call uses it.
    return TutorialQueued() && queue_->CanShowQueuedTutorial() && !IsBlocked();
}

void State_MapTutorial::Init() {
    // From now on the rest of the map asks this runner whether a map tutorial is under way.
    if (MapContext* map = MapContext::Of(*this)) {
        map->SetMapTutorial(this, *this);
        map_ = map;
    }
    // ShouldShow depends on the queue, so an added tutorial has to make the runner signal again.
    if (MapTutorialQueue* queue = queue_)
        subscriptions_.push_back(queue->SubscribeTutorialAdded([this] { SignalReadiness(); }));
    subscriptions_.push_back(
        MapProgressEvents::OnEndLevelUpAnimation.Subscribe([this] { CheckForAlloyTutorial(); }));
    // If the locations are not up yet, the set-up check is put off until they report themselves.
    if (WorldMapLocations::IsInitialised()) {
        CheckForAlloyTutorial();
    } else {
        subscriptions_.push_back(
            WorldMapLocations::OnInitialised().Subscribe([this] { CheckForAlloyTutorial(); }));
    }
    // A blocking state that loses the focus can turn ShouldShow true with no change in the queue,
    // so that moment signals too.
    for (const SimpleStateRef& ref : statesToBlockTutorial)
        if (SimpleState* s = ref.state())
            subscriptions_.push_back(s->OnLostFocus.Subscribe([this](SimpleState&) { SignalReadiness(); }));
    // Part two is triggered by a subscription that lives only in memory. If part one was completed
    // earlier and part two was not, nothing would queue it any more, as CheckForAlloyTutorial
    // returns once part one is complete; so it is marked finished here.
    if (MapTutorialQueue* queue = queue_; queue && HasShownAlloyTutorial() &&
                                          !alloyBridgesTutorial_part2.empty() &&
                                          !queue->IsCompleted(alloyBridgesTutorial_part2))
        queue->MarkFinished(alloyBridgesTutorial_part2);
    // Held apart from subscriptions_ so that the iron check can end on its own while the others go
    // on.
    if (!ironBridgesTutorial.empty() && !HasShownIronTutorial())
        ironCheck_ =
            MapProgressEvents::OnRewardFinished.Subscribe([this] { CheckForIronTutorialAfterReward(); });
}

void State_MapTutorial::Cleanup() {
    subscriptions_.clear();
    receivedTilesExited_ = {};
    ironCheck_ = {};
    // The context is cleared only if it still points at this runner, so another one that has taken
    // the place stays registered.
    if (MapContext* map = map_.Get(); map && map->mapTutorial() == this) map->SetMapTutorial(nullptr, *this);
    map_.Reset();
    // The waiting routine resumes inside this object, so it must not outlive the clean-up.
    if (activeWaitingRoutine_.IsSet()) engine::StopRoutine(activeWaitingRoutine_);
    activeWaitingRoutine_ = {};
}

// An empty path counts as not shown, so callers that need a tutorial to exist test the path
// themselves.
bool State_MapTutorial::HasShownAlloyTutorial() const {
    return !alloyBridgesTutorial.empty() && queue_ && queue_->IsCompleted(alloyBridgesTutorial);
}

bool State_MapTutorial::HasShownIronTutorial() const {
    return !ironBridgesTutorial.empty() && queue_ && queue_->IsCompleted(ironBridgesTutorial);
}

void State_MapTutorial::CheckForIronTutorialAfterReward() {
    MapTutorialQueue* queue = queue_;
    if (!queue || !PlayerTileBank::HasAnyTilesHigherOrEqualToValue(TileValue::Iron)) return;
    if (PlayerTileBank::HasAnyTilesHigherOrEqualToValueOnMap(TileValue::Iron)) {
        // The player found out by placing one: nothing left to teach.
        queue->MarkFinished(ironBridgesTutorial);
        ironCheck_ = {};
        return;
    }
    // Busy now: the subscription is kept, so the next finished reward tries again. With an iron
    // tile in hand and another tutorial queued, this reward does nothing and a later one may queue
    // it.
    if (HasShownIronTutorial() || activeWaitingRoutine_.IsSet() || queue->HasTutorialQueued()) return;
    ironCheck_ = {};
    queue->QueueTutorial(ironBridgesTutorial);
}

void State_MapTutorial::MarkAlloyFinished() {
    MapTutorialQueue* queue = queue_;
    if (!queue) return;
    queue->MarkFinished(alloyBridgesTutorial);
    if (!alloyBridgesTutorial_part2.empty()) queue->MarkFinished(alloyBridgesTutorial_part2);
}

void State_MapTutorial::CheckForAlloyTutorial() {
    MapTutorialQueue* queue = queue_;
    if (!queue || alloyBridgesTutorial.empty() || HasShownAlloyTutorial()) return;
    // Marking it finished also makes HasShownAlloyTutorial stop later checks at the test above.
    if (PlayerHasEverHadABridge()) {
        MarkAlloyFinished();
        return;
    }
    // Returning here changes no state, so a later level-up can pass. With numberOfConnectedPorts
    // at 3, two connected factories return and three go on to the other tests.
    if (queue->CountConnectedFactories() < numberOfConnectedPorts || activeWaitingRoutine_.IsSet() ||
        hasTriggeredBridgeTutorial_ || queue->HasTutorialQueued() ||
        !queue->FlagsHold(requireFlagsForBridgeTut))
        return;
    // Raised before the wait starts, so neither another level-up nor a tile trade can start a
    // second sequence meanwhile.
    hasTriggeredBridgeTutorial_ = true;
    queue->BlockCamera(MapTutorialQueue::WAITING_FOR_TUTORIAL);
    SetLocationInputBlocked(true);
    // The handle also marks that the camera and input are held; RunAlloyTutorial reads it to know
    // whether there is something to release.
    activeWaitingRoutine_ = engine::RoutineScheduler::Current()->Start(WaitThenRunAlloy());
    isRunningBridgeTutorial_ = true;
}

engine::Routine State_MapTutorial::WaitThenRunAlloy() {
    engine::WaitSeconds wait{ALLOY_TUTORIAL_WAIT};
    co_await wait;
    RunAlloyTutorial();
}

// Reached in two ways: from the waiting routine, with camera and input held, or straight from a
// tile trade, with no hold of its own.
void State_MapTutorial::RunAlloyTutorial() {
    MapTutorialQueue* queue = queue_;
    if (activeWaitingRoutine_.IsSet()) {
        // Cleared but not stopped, because the routine itself is running this function and ends
        // when it returns.
        activeWaitingRoutine_ = {};
        if (queue) queue->UnblockCamera(MapTutorialQueue::WAITING_FOR_TUTORIAL);
        SetLocationInputBlocked(false);
    }
    if (!queue || queue->HasTutorialQueued() || IsTutorialRunning()) {
        // A later check starts the sequence again; until then nothing of it is running.
        hasTriggeredBridgeTutorial_ = false;
        isRunningBridgeTutorial_ = false;
        return;
    }
    queue->QueueTutorial(alloyBridgesTutorial);
    SimpleState* received = receiveTilesState.state();
    if (!received) {
        // Without the received-tiles state there is no moment for the second part; the sequence ends.
        isRunningBridgeTutorial_ = false;
        return;
    }
    // Works once: the first closing of the state drops the subscription, queues part two if there
    // is one, and ends the sequence.
    receivedTilesExited_ = received->OnDisabled.Subscribe([this](SimpleState&) {
        receivedTilesExited_ = {};
        if (MapTutorialQueue* q = queue_; q && !alloyBridgesTutorial_part2.empty())
            q->QueueTutorial(alloyBridgesTutorial_part2);
        isRunningBridgeTutorial_ = false;
    });
}

// Skips the wait, the factory count and the flag condition. RunAlloyTutorial lowers the trigger
// flag again if the queue is busy, which leaves the tutorial open for a later check or trade.
void State_MapTutorial::TriggerAlloyTutorialFromTileTrade() {
    if (alloyBridgesTutorial.empty() || HasShownAlloyTutorial() || hasTriggeredBridgeTutorial_) return;
    hasTriggeredBridgeTutorial_ = true;
    if (!PlayerHasEverHadABridge()) {
        isRunningBridgeTutorial_ = true;
        RunAlloyTutorial();
    } else {
        MarkAlloyFinished();
    }
}

}  // namespace sy
