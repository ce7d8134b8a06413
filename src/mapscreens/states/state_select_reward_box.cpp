/*
 * Decides when waiting reward boxes may take over the map, and puts the player's focus back
 * afterwards. ShouldShow is a chain of vetoes that ends with a look for boxes; most subscriptions
 * made in Init only signal readiness when a veto may have lifted or a box may have arrived. The
 * location in focus is remembered when the runner becomes ready and focused again after the state
 * closes. Closing also announces the finished reward, which other map runners listen for.
 */
#include "mapscreens/states/state_select_reward_box.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/routines/coroutine_runner.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/reward_box_data.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "mapscreens/states/map_progress_events.h"
#include "mapscreens/states/state_location_detail.h"
#include "playerdata/save/active_save.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "ui/windows/simple_state.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(State_SelectRewardBox);

using economy::AutoPurchaseXPBar;
using economy::QueuedContainerDisplay;

namespace {

AutoPurchaseXPBar* RewardBoxXPBar() {
    // Searched for on each call and not kept, so a bar that has come or gone since is noticed.
    return engine::FindObjectOfType<AutoPurchaseXPBar>();
}

std::optional<GameStateManager::GameState> RoundStateNamed(const std::string& name) {
    using S = GameStateManager::GameState;
    // Names must match exactly, capitals included. A round state missing from this table cannot be
    // allowed from the data: Read reports its name and leaves it out.
    static const std::pair<const char*, S> names[] = {
        {"PreGame", S::PreGame},
        {"Game_Tutorial", S::Game_Tutorial},
        {"Game_Tutorial_Paused", S::Game_Tutorial_Paused},
        {"Game", S::Game},
        {"Pause", S::Pause},
        {"WaitForCrash", S::WaitForCrash},
        {"CargoCountScreen", S::CargoCountScreen},
        {"PostGame", S::PostGame},
        {"PostGameClaimRoundContainers", S::PostGameClaimRoundContainers},
        {"PostGameCompletedStarLevel", S::PostGameCompletedStarLevel},
        {"PostGameClaimObjectives", S::PostGameClaimObjectives},
        {"ScoreScreen", S::ScoreScreen},
    };
    for (const auto& [text, state] : names)
        if (name == text) return state;
    return std::nullopt;
}

}  // namespace

void State_SelectRewardBox::Read(const engine::FieldReader& r) {
    for (const std::string& name : r.Get<std::vector<std::string>>("statesToBlockOpening", {}))
        statesToBlockOpening.push_back(SimpleStateRef{name});
    for (const std::string& name : r.Get<std::vector<std::string>>("allowedGameStates", {})) {
        const auto state = RoundStateNamed(name);
        if (state) {
            allowedGameStates.push_back(*state);
        } else {
            engine::Log::Error("{0}: field '{1}': '{2}' is not a round state; it is left out", r.file(),
                               r.FieldPath("allowedGameStates"), name);
        }
    }
    r.Read("delayAfterClearingFactory", delayAfterClearingFactory);
    r.Read("delayAfterRewardBoxQueued", delayAfterRewardBoxQueued);
}

bool State_SelectRewardBox::HasSpecificBoxWaiting(const MapContext* map) {
    // When there is a row its answer is final, and the save's queue is not consulted.
    if (const QueuedContainerDisplay* row = map ? map->containerRow() : nullptr) return row->HasBoxes();
    // Without the bar's row (a map that shows none), the boxes wait in the save's queue.
    PlayerDataStore* save = ActiveSave();
    return save && !save->QueuedRewards().queuedContainerNames.empty();
}

// Takes the boxes out of the row, so they pass to the caller. Without a row the list is empty,
// even if HasSpecificBoxWaiting found names in the save.
std::vector<engine::Ref<engine::GameObject>> State_SelectRewardBox::GetQueuedBoxes(const MapContext* map) {
    QueuedContainerDisplay* row = map ? map->containerRow() : nullptr;
    return row ? row->RemoveAll() : std::vector<engine::Ref<engine::GameObject>>{};
}

bool State_SelectRewardBox::IsValidGameState() const {
    // With no round manager ready there is no round state to object to, so the map alone decides.
    if (!GameStateManager::IsReady()) return true;
    const GameState top = GameStateManager::StaticGetGameState();
    // Once the manager is ready, an empty list allows no state at all.
    return std::find(allowedGameStates.begin(), allowedGameStates.end(), top) != allowedGameStates.end();
}

bool State_SelectRewardBox::ShouldShow() {
    if (!StateManager::instance()) return false;
    for (const SimpleStateRef& ref : statesToBlockOpening)
        if (ref.IsActive()) return false;
    if (!IsValidGameState()) return false;
    // A star reward on the map, or the camera held for a factory, goes first.
    if (MapStarIndicators::IsWaitingForStarReward()) return false;
    // Without a panning object nothing is held for a factory, and the check passes.
    if (const WorldPanning* panning = WorldPanning::instance();
        panning && panning->IsBlocked(WorldPanning::FACTORY))
        return false;
    // A bar that is filling or handing out a container first finishes; no bar holds nothing back.
    const AutoPurchaseXPBar* bar = RewardBoxXPBar();
    if (bar && !bar->IsIdle()) return false;
    return HasSpecificBoxWaiting(MapContext::Of(*this));
}

void State_SelectRewardBox::Init() {
    locationFocusedBeforeState_.Reset();
    subscriptions_.push_back(DidBecomeReady.Subscribe([this](IStateRunner&) {
        const State_LocationDetail* detail = State_LocationDetail::instance();
        // Overwritten at each readiness, also with null, so a location from an earlier box is not
        // focused again by mistake. It is taken here and not in OnEnabled, to catch the focus from
        // before this state shows.
        locationFocusedBeforeState_ = detail ? detail->focusedLocation() : nullptr;
    }));
    if (SimpleState* own = state()) {
        // The handler captures nothing: stateIsActive is static and shared by all instances of the
        // runner.
        subscriptions_.push_back(own->OnEnabled.Subscribe([](SimpleState&) { stateIsActive = true; }));
        subscriptions_.push_back(own->OnDisabled.Subscribe([this](SimpleState&) { HandleStateExited(); }));
    }
    if (QueuedContainerDisplay* row = MapContext::ContainerRowOf(*this))
        subscriptions_.push_back(row->OnContainerAddedToQueue.Subscribe([this] { SignalReadiness(); }));
    // ShouldShow refuses while the bar is busy, so the end of its animation has to prompt a new
    // attempt.
    subscriptions_.push_back(
        AutoPurchaseXPBar::OnXPBarFinishedAnimating.Subscribe([this] { SignalReadiness(); }));
    // A box won on the map (an objective's claim) opens once the moment that gave it has played out.
    subscriptions_.push_back(
        economy::RewardBoxData::OnRewardBoxQueued.Subscribe([this](const RewardBoxID&, engine::Transform*) {
            // Clearing the subscriptions does not cancel a delay already started, so the callback
            // can come after the runner is gone. The id is copied now and tested first, and this
            // is touched only if the object still lives.
            const engine::ObjectId self = id();
            CoroutineRunner::DoAfterDelay(delayAfterRewardBoxQueued, [this, self] {
                if (engine::IsAlive(self)) SignalReadiness();
            });
        }));
    subscriptions_.push_back(
        MapLocationFactory::OnFactoryCargoCleared().Subscribe([this](MapLocationFactory&, int) {
            // The same guard as for a queued box, here with the delay that follows a cleared
            // factory.
            const engine::ObjectId self = id();
            CoroutineRunner::DoAfterDelay(delayAfterClearingFactory, [this, self] {
                if (engine::IsAlive(self)) SignalReadiness();
            });
        }));
}

void State_SelectRewardBox::Cleanup() {
    subscriptions_.clear();
    // Reset by hand, because the OnDisabled handler that would lower it has just been dropped.
    stateIsActive = false;
}

void State_SelectRewardBox::HandleStateExited() {
    // Lowered before the event goes out, so its listeners already see the state as closed.
    stateIsActive = false;
    MapProgressEvents::OnRewardFinished.Invoke();
    // A copy for the callback, which therefore does not depend on this runner; if the location is
    // gone by then, Get gives null and nothing is focused.
    engine::Ref<MapTileLocation> remembered = locationFocusedBeforeState_;
    if (!remembered.IsSet()) return;
    // A frame later, when the states have settled after the pop.
    CoroutineRunner::CallbackThisFrame([remembered] {
        MapTileLocation* location = remembered.Get();
        State_LocationDetail* detail = State_LocationDetail::instance();
        if (location && detail) detail->FocusOnMapLocation(*location);
    });
}

}  // namespace sy
