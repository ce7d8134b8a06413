/*
 * Turns a pending application shortcut into one action on the map. The map's event queue brings up
 * the state through ShouldShow, while HandleShortcutFound shows it directly for a shortcut that
 * arrives later; both ways meet in HandleStateEntered, which does the work. The shortcut itself
 * stays in ApplicationShortcutManager until it is used there, either on entry or when it is
 * refused. Each branch then pops the state, except the one that leaves for a round.
 */
#include "mapscreens/states/state_respond_to_application_shortcut.h"

#include <optional>

#include "core/boot/application_shortcut_manager.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "mapscreens/round_launcher.h"
#include "objectives/city_objective.h"
#include "objectives/objective_system_manager.h"
#include "playerdata/player_progression.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "ui/windows/simple_state.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(State_RespondToApplicationShortcut);

namespace {

std::vector<SimpleStateRef> ShortcutStates(const engine::FieldReader& r, std::string_view key) {
    std::vector<SimpleStateRef> states;
    for (const std::string& name : r.Get<std::vector<std::string>>(key, {}))
        states.push_back(SimpleStateRef{name});
    return states;
}

// PopState names no state, so this has to run before an action that might put another state on
// top.
void PopShortcutState() {
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace

void State_RespondToApplicationShortcut::Read(const engine::FieldReader& r) {
    canPlayObjectiveInState = ShortcutStates(r, "canPlayObjectiveInState");
    canClearPortsInState = ShortcutStates(r, "canClearPortsInState");
    canShowFreeTileInState = ShortcutStates(r, "canShowFreeTileInState");
    std::string path;
    r.Read("freeTileData", path);
    // Reset first, so reading again without a path does not keep the earlier item.
    freeTileData.reset();
    if (!path.empty()) {
        // A path that does not exist gives null without a load, and so ends in the same error as a
        // load that yields nothing.
        freeTileData = engine::Resources::Exists(path)
                           ? engine::Resources::Load<economy::TabbedShopItemData>(path)
                           : nullptr;
        if (!freeTileData)
            engine::Log::Error(
                "{0}: field {1}: \"{2}\" is not a shop item; the free-tile shortcut is dropped", r.file(),
                r.FieldPath("freeTileData"), path);
    }
}

bool State_RespondToApplicationShortcut::ShouldShow() {
    const ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    // Neither the kind nor the state lists are checked here, so HandleStateEntered must cope with
    // a kind that cannot be carried out.
    return shortcuts && shortcuts->HasShortcut();
}

void State_RespondToApplicationShortcut::Init() {
    found_ =
        ApplicationShortcutManager::OnApplicationShortcutFound.Subscribe([this] { HandleShortcutFound(); });
    // Hooked to the state's own event, so the action runs whichever way the state was brought up.
    if (SimpleState* s = state())
        entered_ = s->OnEnabled.Subscribe([this](SimpleState&) { HandleStateEntered(); });
}

void State_RespondToApplicationShortcut::Cleanup() {
    found_ = {};
    entered_ = {};
}

bool State_RespondToApplicationShortcut::TopStateIsOneOf(const std::vector<SimpleStateRef>& states) const {
    const StateManager* manager = StateManager::instance();
    const SimpleState* top = manager ? manager->GetTopState() : nullptr;
    if (!top) return false;
    // Only the top state counts: a listed state lower in the stack does not match, and an empty
    // list matches nothing. As top is not null here, a name that resolves to no state cannot match
    // either.
    for (const SimpleStateRef& ref : states)
        if (ref.state() == top) return true;
    return false;
}

bool State_RespondToApplicationShortcut::CanTakeShortcutNow(ApplicationShortcutType type) const {
    switch (type) {
        case ApplicationShortcutType::PlayObjective:
            return TopStateIsOneOf(canPlayObjectiveInState);
        case ApplicationShortcutType::ClearPorts:
            return TopStateIsOneOf(canClearPortsInState);
        case ApplicationShortcutType::ShowFreeTile:
            // The item is tested first because the calls after it use it. The offer must be
            // running, its price must not be an advert that is unavailable, and the top state must
            // be listed.
            return freeTileData && freeTileData->IsTimeLimitedPurchaseAvailable() &&
                   !freeTileData->GetPurchasePrice().IsUnavailableAd(
                       economy::ScenePurchases::AdvertsOf(*this)) &&
                   TopStateIsOneOf(canShowFreeTileInState);
        default:
            return false;
    }
}

void State_RespondToApplicationShortcut::HandleShortcutFound() {
    ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    if (!shortcuts || !shortcuts->HasShortcut()) return;
    if (!CanTakeShortcutNow(shortcuts->shortcutType)) {
        // Used up although nothing is done; left pending, it would keep ShouldShow true and be
        // carried out later, out of its moment.
        shortcuts->UseShortcut();
        return;
    }
    // The shortcut is left pending on purpose at this point: HandleStateEntered still has to read
    // its kind.
    if (StateManager* manager = StateManager::instance(); manager && state()) manager->ShowState(*state());
}

MapTileLocation* State_RespondToApplicationShortcut::FullestFactory() {
    const WorldMapLocations* registry =
        WorldMapLocations::IsInitialised() ? WorldMapLocations::instance() : nullptr;
    if (!registry) return nullptr;
    MapTileLocation* best = nullptr;
    int most = 0;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations) {
        MapTileLocation* location = ref.Get();
        const MapLocationFactory* factory = location ? location->GetComponent<MapLocationFactory>() : nullptr;
        const WaitingCargoStacks* stacks = factory ? factory->cargoStack.Get() : nullptr;
        const WaitingCargoStack* tallest = stacks ? stacks->GetTallestWaitingStack() : nullptr;
        // A location with no factory, no stacks or no waiting stack counts as 0.
        const int count = tallest ? tallest->currentCargoCount() : 0;
        // Starting from 0 with a strict comparison, empty stacks never win and a tie keeps the
        // earlier location: counts of 0, 4, 7 and 7 give the third one.
        if (count > most) {
            most = count;
            best = location;
        }
    }
    return best;
}

void State_RespondToApplicationShortcut::HandleStateEntered() {
    ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    // The kind is copied before the shortcut is used up, since the branches below still need it.
    const ApplicationShortcutType type = shortcuts ? shortcuts->shortcutType : ApplicationShortcutType::None;
    // Used before the action, so one that fails is not tried again the next time the event queue
    // asks.
    if (shortcuts) shortcuts->UseShortcut();
    switch (type) {
        case ApplicationShortcutType::PlayObjective: {
            objectives::ObjectiveSystemManager* system = objectives::ObjectiveSystemManager::instance();
            const std::vector<objectives::CityObjective*> active =
                system ? system->ActiveObjectives() : std::vector<objectives::CityObjective*>{};
            // Only the first active objective is considered; an empty list or a null entry gives
            // no city, and so no round.
            const CityLocation* city =
                active.empty() || !active.front() ? nullptr : active.front()->homeCity();
            const std::optional<RoundLauncher::Round> round =
                city ? RoundLauncher::RoundOfCity(city->name()) : std::nullopt;
            // Every failure on the way, from a missing manager to a round that cannot be prepared,
            // ends here with the state popped, so the player is back on the map.
            if (!round || !RoundLauncher::Prepare(*round)) {
                PopShortcutState();
                return;
            }
            // Noted only once the round is prepared, and before the load, while the city is still
            // there to read.
            if (PlayerProgression* progression =
                    PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
                progression && progression->activePlayerData())
                progression->activePlayerData()->lastPlayedLocation = city->coordinate;
            RoundLauncher::LoadGame();  // the state stays: the map goes
            return;
        }
        case ApplicationShortcutType::ClearPorts: {
            // The factory is chosen first, then the state is popped, and only then does the
            // clearing start, so the pop cannot hit a state the clearing brings up.
            MapTileLocation* factory = FullestFactory();
            PopShortcutState();
            if (factory)
                if (MapLocationFactory* f = factory->GetComponent<MapLocationFactory>())
                    f->GoToAndClearFactory();
            return;
        }
        case ApplicationShortcutType::ShowFreeTile: {
            PopShortcutState();
            // The map's tile shop, made by the map's shop screens in this scene (its window may be hidden).
            if (economy::TileShopScreen* shop = engine::FindObjectOfType<economy::TileShopScreen>(true);
                shop && freeTileData)
                shop->OpenToItem(freeTileData);
            return;
        }
        default:
            // Also reached with None, when there is no manager; without the pop the state would
            // stay up with nothing to do.
            PopShortcutState();
            return;
    }
}

}  // namespace sy
