/*
 * Turns a factory's ranked city paths into port slots, and its waiting cargo into currency through
 * a timed clearing. Slots are worked out again from the registry's connection map at each query,
 * so nothing here caches them. A clearing runs in steps: AttemptClearFactory sets the blocks and a
 * countdown, Update runs it down into BankCurrency, and the stacks' finished event leads to
 * HandleOnClearStackFinished, which lifts the blocks and refreshes the display. The countdown
 * fields share one convention: negative means idle, zero or more means running. Listeners are
 * connected in Start and on later enables, and dropped on disable.
 */
#include "shipments/map_location_factory.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "round/cargo/cargo_list.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/shipment_transit_helper.h"
#include "shipments/static_event.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/city_location.h"
#include "worldmap/map_city_data.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_SHIPMENTS_STATIC_EVENT(MapLocationFactory, OnFactoryCargoClearStarted, MapLocationFactory&, int)
SY_SHIPMENTS_STATIC_EVENT(MapLocationFactory, OnFactoryCargoCleared, MapLocationFactory&, int)
SY_SHIPMENTS_STATIC_EVENT(MapLocationFactory, OnFactoryShipmentRoutesUpdated, MapLocationFactory&)

namespace {
// Seconds between the end of a clearing and the next decision on which button to show.
constexpr float BUTTON_REFRESH_AFTER_CLEAR = 0.1f;
// The bound is exclusive: a tallest stack of 5 units is banked on the spot, one of 6 goes through
// the camera move and the timed clearing.
constexpr int QUICK_CLEAR_MAX_UNITS = 6;
}  // namespace

// One flag shared by the factories, returned by reference so that callers can write it as well as
// read it.
bool& MapLocationFactory::IsZoomingToFactory() {
    static bool zooming = false;
    return zooming;
}

// Not being a city keeps a factory out of other factories' slots, because IsNotValidPathForSlot
// drops such destinations.
MapLocationFactory::MapLocationFactory() {
    isCity = false;
}

// Defined here because the unique_ptr member needs the complete FactoryConnectionsHighlighter
// type, which the header only declares.
MapLocationFactory::~MapLocationFactory() = default;

// Slots and snapshot
// -----------------------------------------------------------------------------------------

std::vector<MapLocationFactory::RankedPath> MapLocationFactory::RankPaths() const {
    // The result borrows its cost pointers and does not own them, so use it at once rather than
    // keep it. Without a registry it is empty, which still leaves slots that need no keys open.
    std::vector<RankedPath> out;
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return out;
    for (const auto& [destination, cost] : registry->GetConnectionMap(*this))
        out.push_back({destination, cost});
    // The sort is stable, so paths of equal quality keep the order of the connection map and a
    // slot's city does not change between calls on the same map.
    std::stable_sort(out.begin(), out.end(),
                     [](const RankedPath& a, const RankedPath& b) { return ComparePathQuality(a, b) < 0; });
    std::erase_if(out, IsNotValidPathForSlot);
    return out;
}

int MapLocationFactory::ComparePathQuality(const RankedPath& a, const RankedPath& b) {
    // The weakest tile decides first: a path whose minimum is 3 gives -1 against one whose minimum
    // is 2 and ranks ahead of it, however their tile counters compare.
    const int ta = static_cast<int>(a.cost->GetMinTileValue());
    const int tb = static_cast<int>(b.cost->GetMinTileValue());
    if (ta != tb) return tb < ta ? -1 : 1;
    return a.cost->tiles.CompareTo(b.cost->tiles);
}

// What passes this filter is a city with its own data; GetSnapshot reads that data without testing
// it again.
bool MapLocationFactory::IsNotValidPathForSlot(const RankedPath& p) {
    return !p.location || !p.location->isCity || !p.location->locationData || !p.cost;
}

int MapLocationFactory::GetKeysForPath(const std::vector<RankedPath>& ranked, int index) {
    // An index outside the ranking earns 0 keys instead of failing.
    if (index < 0 || index >= static_cast<int>(ranked.size())) return 0;
    return ranked[static_cast<std::size_t>(index)].cost->tiles.KeyCount();
}

// Walks the slots in order, gathering keys from the paths that fill them, and stops at the first
// slot that asks for more. With needs of 0, 2 and 5 and paths worth 3 and 1 keys, slot 0 opens (3
// keys), slot 1 opens (4 keys) and slot 2 stays shut, so the result is 2.
int MapLocationFactory::GetSlotsOpen(const std::vector<RankedPath>& ranked) const {
    if (!factoryData) return 0;
    const int total = factoryData->TotalSlotsAvailable();
    const std::vector<int>& required = factoryData->portSlotKeysRequired;
    int keys = 0;
    for (int i = 0; i < total; ++i) {
        // Slots past the end of the list need no keys.
        const int need = i < static_cast<int>(required.size()) ? required[static_cast<std::size_t>(i)] : 0;
        // The first shut slot ends the walk, so a later slot with a lower need stays shut too.
        if (keys < need) return i;
        // Added after the test, so a path never helps to open the slot it stands in. An open slot
        // without a path adds nothing, but the walk goes on.
        if (i < static_cast<int>(ranked.size())) keys += GetKeysForPath(ranked, i);
    }
    return total;
}

// Closest means first in RankPaths' order of quality, not shortest map distance. The list is cut
// at the number of open slots and may be shorter when there are fewer paths.
std::vector<MapTileLocation*> MapLocationFactory::GetClosestConnectedCities() const {
    const std::vector<RankedPath> ranked = RankPaths();
    const int open = GetSlotsOpen(ranked);
    std::vector<MapTileLocation*> out;
    for (const RankedPath& p : ranked) {
        if (static_cast<int>(out.size()) >= open) break;
        out.push_back(p.location.Get());
    }
    return out;
}

FactorySnapshot MapLocationFactory::GetSnapshot() const {
    FactorySnapshot snapshot;
    if (!factoryData) return snapshot;
    snapshot.maxConnections = factoryData->GetMaxConnectionsMade();
    const std::vector<RankedPath> ranked = RankPaths();
    const int open = GetSlotsOpen(ranked);
    const int total = factoryData->TotalSlotsAvailable();
    // Makes one entry for each slot, used or not. With 4 slots, 2 open and 3 ranked paths, slots 0
    // and 1 carry cities, while 2 and 3 are marked shut and have none, although a third path
    // exists.
    for (int i = 0; i < total; ++i) {
        const MapTileLocation* city = nullptr;
        // These defaults stay for a shut slot and for an open slot that no path fills.
        TileCounter tiles = TileCounter::INVALID();
        int existing = 0;
        if (i < open && i < static_cast<int>(ranked.size())) {
            const RankedPath& p = ranked[static_cast<std::size_t>(i)];
            city = p.location.Get();
            tiles = p.cost->tiles;
            existing = factoryData->GetMaxKeysEarned(*p.location->locationData);
        }
        snapshot.connectionSnapshots.emplace_back(this, city, i, i >= open, tiles, existing);
    }
    return snapshot;
}

// Routes and stacks ----------------------------------------------------------------------------------------

void MapLocationFactory::CheckForNewShipmentRoutes() {
    // Made on demand, since CleanupHighlights drops it on disable. One made here has no route
    // listener until RegisterAllEventListeners subscribes to it.
    if (!highlighter_) highlighter_ = std::make_unique<FactoryConnectionsHighlighter>(*this);
    highlighter_->CheckForNewShipmentRoutes();
}

void MapLocationFactory::RemoveInvalidRoutes() {
    if (!highlighter_) highlighter_ = std::make_unique<FactoryConnectionsHighlighter>(*this);
    highlighter_->RemoveInvalidRoutes();
}

void MapLocationFactory::UpdateStacks() {
    WaitingCargoStacks* stacks = cargoStack.Get();
    if (!stacks || !factoryData) return;
    // Slots go first and cargo second, so that the cargo is applied to stacks that match the
    // current snapshot.
    stacks->SetStacks(GetSnapshot());
    if (const MultiCargoList* cargo = factoryData->ShipmentCargo()) stacks->UpdateStacks(*cargo);
}

void MapLocationFactory::BankUnroutedCargo() {
    if (!factoryData) return;
    // Cities are matched by the address of their data. The highlighter's list is preferred when
    // there is one; the ranking is the fallback.
    std::vector<const CityLocation*> routed;
    for (MapTileLocation* c :
         highlighter_ ? highlighter_->closestConnectedCities() : GetClosestConnectedCities())
        if (c && c->locationData) routed.push_back(c->locationData.get());
    factoryData->BankUnroutedCargo(routed);
}

// Cargo and clearing ------------------------------------------------------------------------------------

int MapLocationFactory::TallestStackUnits() const {
    const WaitingCargoStacks* stacks = cargoStack.Get();
    const WaitingCargoStack* tallest = stacks ? stacks->GetTallestWaitingStack() : nullptr;
    return tallest ? tallest->cargoCount : 0;
}

// False without a waiting stack, even when asked for 0 units.
bool MapLocationFactory::HasStackWithAtLeast(int units) const {
    const WaitingCargoStacks* stacks = cargoStack.Get();
    const WaitingCargoStack* tallest = stacks ? stacks->GetTallestWaitingStack() : nullptr;
    return tallest && tallest->cargoCount >= units;
}

bool MapLocationFactory::IsClearing() const {
    // The block names a reason and not a factory, so a clearing by another factory on the same map
    // also counts here. That keeps two clearings from overlapping.
    if (mapServices().IsCameraBlocked(FactoryMapServices::FACTORY)) return true;
    const WaitingCargoStacks* stacks = cargoStack.Get();
    return stacks && stacks->isRunningClearAnimation();
}

void MapLocationFactory::SetClearingBlocks(bool blocked) {
    constexpr auto input = static_cast<std::int32_t>(InteractionBlockReason::LOCATION_DETAIL);
    PlayerProgression* p = PlayerProgression::instance();
    if (blocked) {
        if (p) p->BlockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
        mapServices().BlockCamera(FactoryMapServices::FACTORY);
        FactoryMapServices::BlockLocationInput(input);
    } else {
        if (p) p->UnblockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
        mapServices().AllowCamera(FactoryMapServices::FACTORY);
        FactoryMapServices::UnblockLocationInput(input);
    }
    // Kept for OnDisable and OnDestroy, which use it to tell whether a clearing still holds
    // blocks.
    blocksSet_ = blocked;
}

void MapLocationFactory::ReleaseClearingBlocks() {
    SetClearingBlocks(false);
}

// Returns true when a clearing has started. A factory without focus is refused, which is why
// callers that do not start from a focused factory call GoToLocation first.
bool MapLocationFactory::AttemptClearFactory() {
    if (!mapServices().IsFocused(*this) || mapServices().IsTutorialQueued()) {
        ReleaseClearingBlocks();
        return false;
    }
    SetClearingBlocks(true);
    // Clamped because a negative value means idle, and the payout would then never come. A delay
    // of 0 pays out at the next Update with a time step above zero.
    bankIn_ = std::max(0.0f, delayCollectionAfterZoom);
    SetActiveButtonType(ActiveButtonType::NONE);
    // The units are read before the payout, while the stacks still hold them.
    shipments::RaiseIfHeard(OnFactoryCargoClearStarted(), *this, TallestStackUnits());
    return true;
}

void MapLocationFactory::BankCurrency() {
    // Stops a running countdown, so a direct call from QuickClearFactory cannot be followed by a
    // second payout from Update.
    bankIn_ = -1.0f;
    // The cargo is banked before the stacks start to clear, so the payout does not depend on their
    // animation reaching its end.
    if (factoryData) factoryData->BankWaitingCargo();
    if (WaitingCargoStacks* stacks = cargoStack.Get()) {
        // The rest of the clearing follows from OnClearStacksFinished, which
        // RegisterAllEventListeners ties to HandleOnClearStackFinished.
        stacks->ClearStack();
    } else {
        // Without stacks nothing else ends the clearing: it ends here, as the stacks' end would.
        mapServices().AllowCamera(FactoryMapServices::FACTORY);
        HandleOnClearStackFinished(0, 0, false);
    }
    UpdateBankBubble();
}

// Ends both timed and quick clearings, so the camera and input are released even where this
// factory had not blocked them.
void MapLocationFactory::HandleOnClearStackFinished(int biggestStack, int stacksCleared, bool allFull) {
    mapServices().AllowCamera(FactoryMapServices::FACTORY);
    FactoryMapServices::UnblockLocationInput(
        static_cast<std::int32_t>(InteractionBlockReason::LOCATION_DETAIL));
    UpdateStacks();
    const FactoryMapServices map = mapServices();
    if (factoryData) {
        const FactoryLocation& d = *factoryData;
        // A full clearing takes this branch even if its tutorial is already completed, and the
        // plain tutorial is then not considered. With a minimum of 3 stacks, clearing 3 full ones
        // lands here, while clearing 2 falls through to the plain one.
        if (!d.tutorialToPlayWhenClearedFull.empty() && stacksCleared >= d.minStacksToPlayFullTutorial &&
            allFull) {
            if (!map.IsTutorialCompleted(d.tutorialToPlayWhenClearedFull) && !map.IsTutorialQueued()) {
                if (map.NotificationsAllowed())
                    map.SetTutorialFlags(d.tutorialToPlayWhenClearedFull);
                else
                    map.QueueTutorial(d.tutorialToPlayWhenClearedFull);
            }
        } else if (!d.tutorialToPlayWhenCleared.empty() &&
                   !map.IsTutorialCompleted(d.tutorialToPlayWhenCleared)) {
            const WorldMapLocations* registry = WorldMapLocations::instance();
            const int cities = registry ? WorldMapLocationUtils::NumConnectedCities(*registry) : 0;
            // The plain tutorial waits until the network has enough connected cities; without a
            // registry the count is 0.
            if (cities >= d.minCitiesForTutorial) map.QueueTutorial(d.tutorialToPlayWhenCleared);
        }
    }
    // The saving block is the location window's to lift when it hears of the clearing; without that window
    // (no one listening) the clearing lifts it itself, so saving is never blocked for good.
    const bool heard = OnFactoryCargoCleared().HasSubscribers();
    shipments::RaiseIfHeard(OnFactoryCargoCleared(), *this, biggestStack);
    if (!heard)
        if (PlayerProgression* p = PlayerProgression::instance())
            p->UnblockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
    // Cleared directly and not through SetClearingBlocks, which would also lift the saving block
    // that a listener may still be holding.
    blocksSet_ = false;
    if (MapTileLocation* focused = map.FocusedLocation(); unFocusAfterClear && focused) {
        // Focus stays while a chain of clearings runs or another factory is worth visiting. When
        // the focused location is a city the cast gives null, GetNextBestFactory returns none, and
        // the focus is cleared.
        if (!map.IsAutoClearing() && !GetNextBestFactory(dynamic_cast<MapLocationFactory*>(focused)))
            map.ClearFocus();
    }
    buttonRefreshIn_ = BUTTON_REFRESH_AFTER_CLEAR;
}

void MapLocationFactory::HandleOnAutoClearFinished() {
    if (unFocusAfterClear) {
        mapServices().ClearFocus();
    } else {
        UpdateButtonDisplay();
    }
}

void MapLocationFactory::OnPointerPressWithPressure(float pressure) {
    // A held press arrives again on later frames; the IsClearing test stops it from restarting the
    // countdown.
    if (pressure < 1.0f || IsClearing()) return;
    mapServices().GoToLocation(*this);
    AttemptClearFactory();
}

// The bank bubble --------------------------------------------------------------------------------------

bool MapLocationFactory::ShouldBeShowingBankBubble() const {
    const CityCargoBankBubble* bubble = bankBubble.Get();
    if (!bubble || !factoryData || !factoryData->IsConnectedToNetwork() || !factoryData->progressData())
        return false;
    const MultiCargoList* cargo = factoryData->ShipmentCargo();
    // The minimum is inclusive: with a minimum of 10, a count of 10 shows the bubble.
    return cargo && cargo_list::Count(*cargo) >= bubble->minimumAmountToDisplay;
}

void MapLocationFactory::UpdateBankBubble() {
    const MultiCargoList* cargo = factoryData ? factoryData->ShipmentCargo() : nullptr;
    // The stacks are refreshed even when the factory has no bubble, so callers can use this method
    // for both.
    if (WaitingCargoStacks* stacks = cargoStack.Get(); stacks && cargo) stacks->UpdateStacks(*cargo);
    CityCargoBankBubble* bubble = bankBubble.Get();
    if (!bubble) return;
    if (!ShouldBeShowingBankBubble()) {
        if (bubble->gameObject().activeSelf()) bubble->gameObject().SetActive(false);
        return;
    }
    if (!bubble->gameObject().activeSelf()) bubble->gameObject().SetActive(true);
    // Both cargo and factoryData are known to be set here, because ShouldBeShowingBankBubble has
    // just tested them.
    const CargoUnits most = cargo_list::GetMostCargo(*cargo);
    bubble->SetFullness(most.num, most.c.IsValid() ? factoryData->GetMaxStackHeight(most.c) : 0);
}

MapLocationFactory* MapLocationFactory::GetNextBestFactory(const MapLocationFactory* factory) {
    if (!factory || factory->ShouldBeShowingBankBubble()) return nullptr;
    MapLocationFactory* best = nullptr;
    int bestDistance = 0;
    // A factory showing its coin is connected to the network (the coin asks the factory's own record).
    for (MapLocationFactory* other : FactoryMapServices::EnabledFactories()) {
        if (other == factory || !other->ShouldBeShowingBankBubble()) continue;
        const int d = MapCoordUtils::Distance(factory->coordinate(), other->coordinate());
        // The comparison is strict, so the first factory found wins a tie: distances of 7, 4 and 4
        // pick the second one.
        if (!best || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

// Small amounts are paid without moving the camera or setting blocks; larger ones take the same
// path as GoToAndClearFactory.
void MapLocationFactory::QuickClearFactory() {
    if (IsClearing() || mapServices().IsMapTutorialQueuedOrRunning() ||
        MapContext::IsEditing(MapContext::Of(*this)))
        return;
    if (TallestStackUnits() < QUICK_CLEAR_MAX_UNITS) {
        BankCurrency();
        return;
    }
    mapServices().GoToLocation(*this);
    AttemptClearFactory();
}

void MapLocationFactory::GoToAndClearFactory() {
    mapServices().GoToLocation(*this);
    AttemptClearFactory();
}

bool MapLocationFactory::HandleClickOnLocation() {
    const MultiCargoList* cargo = factoryData ? factoryData->ShipmentCargo() : nullptr;
    // Entries with 0 units can remain in the list, so the units are tested and not whether the
    // list is empty.
    const bool anyCargo = cargo && std::any_of(cargo->cargoList.begin(), cargo->cargoList.end(),
                                               [](const CargoUnits& u) { return u.num > 0; });
    // A refused clearing returns false, and OnClicked then moves the camera to the factory
    // instead.
    if (anyCargo) return AttemptClearFactory();
    if (!mapServices().FocusedLocation() || !conditionToEnableInspectButton ||
        !conditionToEnableInspectButton() || !mapServices().IsFocused(*this))
        return false;
    // Raised before the drawer opens, so that code run by openTileDrawer can already read it.
    IsZoomingToFactory() = true;
    if (openTileDrawer) openTileDrawer();
    // The camera move is left to the next Update, after the drawer has been opened.
    zoomNextFrame_ = true;
    return true;
}

void MapLocationFactory::OnClicked() {
    if (IsInteractionBlocked() || IsClearing()) return;
    // While the layout is edited a tap focuses the factory there (its connections window opens).
    if (FocusInEditMode()) return;
    if (!HandleClickOnLocation()) mapServices().GoToLocation(*this);
}

// The button --------------------------------------------------------------------------------------------

void MapLocationFactory::SetActiveButtonType(ActiveButtonType value) {
    // Setting the same type again leaves a running change delay untouched.
    if (value == button_) return;
    // A new type cancels a reveal still pending from the previous change, so a button switched to
    // NONE does not reappear.
    buttonChangeIn_ = -1.0f;
    if (button_ != ActiveButtonType::NONE) {
        showingButton_ = false;
        // From CLAIM to INSPECT the type changes at once, but the button stays hidden for
        // hideButtonDelay, 0.5 seconds by default. From NONE it shows immediately. The delay must
        // not be negative, as that reads as idle and the button would stay hidden.
        if (value != ActiveButtonType::NONE) buttonChangeIn_ = hideButtonDelay;
    } else {
        showingButton_ = true;
    }
    button_ = value;
}

void MapLocationFactory::UpdateButtonDisplay() {
    if (IsInteractionBlocked() || IsClearing() || mapServices().FocusedLocation() != this) {
        SetActiveButtonType(ActiveButtonType::NONE);
        return;
    }
    const MultiCargoList* cargo = factoryData ? factoryData->ShipmentCargo() : nullptr;
    const bool anyCargo = cargo && std::any_of(cargo->cargoList.begin(), cargo->cargoList.end(),
                                               [](const CargoUnits& u) { return u.num > 0; });
    if (!anyCargo && conditionToEnableInspectButton && conditionToEnableInspectButton())
        SetActiveButtonType(ActiveButtonType::INSPECT);
    else
        SetActiveButtonType(ActiveButtonType::CLAIM);
}

// Lifecycle ---------------------------------------------------------------------------------------------

void MapLocationFactory::Start() {
    MapTileLocation::Start();
    RegisterAllEventListeners();
    // Entries without a valid cargo type are removed before the first bubble update, so they do
    // not count towards it.
    if (MultiCargoList* cargo = factoryData ? factoryData->ShipmentCargo() : nullptr)
        std::erase_if(cargo->cargoList, [](const CargoUnits& u) { return !u.c.IsValid(); });
    UpdateBankBubble();
}

void MapLocationFactory::OnEnable() {
    MapTileLocation::OnEnable();
    // The first enable leaves the listeners to Start; later ones restore what OnDisable dropped.
    if (hasBeenInitialised_) RegisterAllEventListeners();
}

void MapLocationFactory::OnDisable() {
    UnregisterAllEventListeners();
    CleanupHighlights();
    // A countdown cut off here pays nothing, and its cargo goes on waiting, because
    // BankWaitingCargo is called when the countdown ends.
    if (blocksSet_ || bankIn_ >= 0.0f) ReleaseClearingBlocks();
    bankIn_ = -1.0f;
    MapTileLocation::OnDisable();
}

void MapLocationFactory::OnDestroy() {
    UnregisterAllEventListeners();
    CleanupHighlights();
    if (blocksSet_) ReleaseClearingBlocks();
    // The flag outlives the factory, so it is reset here in case the factory goes between an
    // inspect tap and the Update that would lower it.
    IsZoomingToFactory() = false;
    MapTileLocation::OnDestroy();
}

MapContext* MapLocationFactory::map() const {
    return map_.Get();
}

FactoryMapServices MapLocationFactory::mapServices() const {
    // Built anew at each call from the current map, so a later JoinMap takes effect without any
    // update here.
    return FactoryMapServices(map_.Get());
}

void MapLocationFactory::JoinMap(MapContext& map) {
    map_ = map;
    // Listening already, it hears the map's focus changes from now on.
    if (hasBeenInitialised_ && isActiveAndEnabled()) RegisterAllEventListeners();
}

// Can be called again without doubling a listener: the route subscription is replaced and the
// others are cleared first. The handlers capture this, so they must be dropped before the factory
// goes.
void MapLocationFactory::RegisterAllEventListeners() {
    if (!highlighter_) highlighter_ = std::make_unique<FactoryConnectionsHighlighter>(*this);
    highlighterRoutes_ = highlighter_->OnUpdatedShipmentRoutes.Subscribe([this](MapLocationFactory&) {
        UpdateStacks();
        shipments::RaiseIfHeard(OnFactoryShipmentRoutesUpdated(), *this);
    });
    listeners_.clear();
    listeners_.push_back(
        ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe([this](AutoShipmentRoute&, MapCoord cell) {
            // The event reports stops at other cells too, so the bubble reacts to this factory's
            // cell alone. The button is refreshed for any delivery while the factory has focus.
            if (cell == coordinate()) UpdateBankBubble();
            if (mapServices().FocusedLocation() == this) UpdateButtonDisplay();
        }));
    listeners_.push_back(ShipmentTransitHelper::OnShipmentCargoVisibilityChanged().Subscribe(
        [this](ShipmentTransitHelper&) { UpdateStacks(); }));
    // Without these hooks the focus events are skipped; JoinMap registers again to pick them up.
    if (FactoryMapHooks* map = mapServices().hooks()) {
        listeners_.push_back(map->locationFocused.Subscribe([this](MapTileLocation& l) {
            if (highlighter_) highlighter_->SetLocationToShowHighlights(&l);
            if (&l == this) UpdateButtonDisplay();
        }));
        listeners_.push_back(map->locationUnfocused.Subscribe([this](MapTileLocation&) {
            SetActiveButtonType(ActiveButtonType::NONE);
            if (highlighter_) highlighter_->SetLocationToShowHighlights(nullptr);
        }));
        listeners_.push_back(map->autoClearFinished.Subscribe([this] { HandleOnAutoClearFinished(); }));
    }
    // The stacks are looked up at registration, so a cargoStack assigned afterwards is not heard,
    // and cannot end a clearing, until the next registration.
    if (WaitingCargoStacks* stacks = cargoStack.Get())
        listeners_.push_back(stacks->OnClearStacksFinished.Subscribe(
            [this](int biggest, int n, bool full) { HandleOnClearStackFinished(biggest, n, full); }));
    MapContext* map = MapContext::Of(*this);
    if (map)
        listeners_.push_back(map->editSession.OnEnterEditLayoutMode.Subscribe([this] {
            if (WaitingCargoStacks* stacks = cargoStack.Get()) {
                stacks->EnterEditMode();
                if (const MultiCargoList* c = factoryData ? factoryData->ShipmentCargo() : nullptr)
                    stacks->UpdateStacks(*c);
            }
        }));
    if (map)
        listeners_.push_back(map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            // Routes come before banking, because BankUnroutedCargo takes its cities from the
            // highlighter that this call has just asked to look for new routes.
            CheckForNewShipmentRoutes();
            BankUnroutedCargo();
            if (WaitingCargoStacks* stacks = cargoStack.Get()) {
                stacks->ExitEditMode();
                if (const MultiCargoList* c = factoryData ? factoryData->ShipmentCargo() : nullptr)
                    stacks->UpdateStacks(*c);
            }
        }));
    hasBeenInitialised_ = true;
}

void MapLocationFactory::UnregisterAllEventListeners() {
    // Leaves the route subscription alone; CleanupHighlights drops that one together with the
    // highlighter.
    listeners_.clear();
}

void MapLocationFactory::CleanupHighlights() {
    // The subscription is let go before the highlighter, which owns the event it belongs to.
    highlighterRoutes_ = {};
    highlighter_.reset();
}

void MapLocationFactory::Update() {
    const float dt = engine::Time::deltaTime();
    if (highlighter_) highlighter_->Update();
    if (zoomNextFrame_) {
        zoomNextFrame_ = false;
        IsZoomingToFactory() = false;
        // Uses whatever has focus now, which need not be this factory if the focus moved since the
        // tap.
        if (MapTileLocation* focused = mapServices().FocusedLocation())
            mapServices().GoToLocation(
                *focused, viewportPosToInspect.For(engine::Screen::width(), engine::Screen::height()),
                zoomLevelToInspect);
    }
    if (bankIn_ >= 0.0f) {
        bankIn_ -= dt;
        // BankCurrency sets the countdown back to idle, so it fires once for each clearing.
        if (bankIn_ < 0.0f) BankCurrency();
    }
    // Runs after the payout step. Without stacks, BankCurrency starts this delay within the same
    // Update, so the current frame already counts: at a step of 0.02, 0.1 becomes 0.08.
    if (buttonRefreshIn_ >= 0.0f) {
        buttonRefreshIn_ -= dt;
        if (buttonRefreshIn_ < 0.0f) UpdateButtonDisplay();
    }
    if (buttonChangeIn_ >= 0.0f) {
        buttonChangeIn_ -= dt;
        // The type was already switched in SetActiveButtonType, so this step just reveals the
        // button.
        if (buttonChangeIn_ < 0.0f) showingButton_ = true;
    }
}

}  // namespace sy
