/*
 * Reads a factory's fixed data and works on its progress inside the active save, which
 * progressData finds again for each call. Routes are handled differently: they are decoded into
 * shared objects on first use, changed there, and encoded back by StoreRoutes after an add or
 * remove and before a save. A loaded or merged save discards the objects, so the next access
 * decodes again. Stack limits depend on the routes, so capacity checks and deliveries can trigger
 * that decoding too. Without a save, progress getters return defaults and progress setters do
 * nothing.
 */
#include "shipments/factory_location.h"

#include "economy/currency/currency_manager.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_currency.h"
#include "round/cargo/cargo_manager.h"
#include "round/level/global_game_settings.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/shipment_locations.h"
#include "shipments/static_event.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_DATA_ASSET(FactoryLocation);

FactoryLocation::FactoryLocation() {
    // The route objects change every frame; their saved form is written just before the save is.
    willSave_ = PlayerProgression::OnDataWillSave.Subscribe([this](PlayerProgression&) { StoreRoutes(); });
    // After a load or merge the save's record is the truth; keeping the old objects could let the
    // next StoreRoutes overwrite it.
    loaded_ = PlayerProgression::OnPlayerProgressionLoaded.Subscribe(
        [this](PlayerProgression&) { ForgetRoutes(); });
    merged_ = PlayerProgression::OnPlayerProgressionMerged.Subscribe(
        [this](PlayerProgression&) { ForgetRoutes(); });
}

FactoryLocation::~FactoryLocation() = default;

void FactoryLocation::Read(const engine::FieldReader& r) {
    look.Read(r);
    if (r.Has("coordinate")) {
        const engine::FieldReader at = r.Child("coordinate");
        coordinate = {at.Get<std::int32_t>("c"), at.Get<std::int32_t>("r")};
        if (!coordinate.IsValid()) r.Fail("coordinate", "must be a cell with a column and row of 0 or more");
    }
    r.Read("portSlotKeysRequired", portSlotKeysRequired);
    for (std::size_t i = 0; i < portSlotKeysRequired.size(); ++i)
        if (portSlotKeysRequired[i] < 0)
            r.Fail("portSlotKeysRequired[" + std::to_string(i) + "]", "must be 0 or more");
    r.Read("visionRadius", visionRadius);
    r.Read("minCitiesForTutorial", minCitiesForTutorial);
    r.Read("minStacksToPlayFullTutorial", minStacksToPlayFullTutorial);
    r.Read("tutorialToPlayWhenCleared", tutorialToPlayWhenCleared);
    r.Read("tutorialToPlayWhenClearedFull", tutorialToPlayWhenClearedFull);
}

std::shared_ptr<FactoryLocation> FactoryLocation::LoadFactory(const std::string& name) {
    const std::string path = std::string(FOLDER) + name;
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Factory '{0}' not found ({1}.json)", name, path);
        return nullptr;
    }
    return engine::Resources::Load<FactoryLocation>(path);
}

SY_SHIPMENTS_STATIC_EVENT(FactoryLocation, OnTrainRouteAdded, FactoryLocation&, AutoShipmentRoute&)

SY_SHIPMENTS_STATIC_EVENT(FactoryLocation, OnTrainRouteRemoved, FactoryLocation&, AutoShipmentRoute&)

FactoryProgressData* FactoryLocation::progressData() const {
    PlayerDataStore* save = ActiveSave();
    if (!save) return nullptr;
    // The save keeps its factories in a list searched by name, and a catch-up asks at every stop: the
    // place found last is tried first.
    auto& all = save->factoryProgress;
    // The remembered place is only a hint: the list may be shorter or another save may be active
    // by now, so both the bound and the name are checked before it is used.
    if (progressAt_ < all.size()) {
        auto& [key, progress] = *(all.begin() + static_cast<std::ptrdiff_t>(progressAt_));
        if (key == name()) return &progress;
    }
    // The call returns a reference, not an index, so the loop finds the entry by its address to
    // refresh the hint. It has to run after the call, which may have added the entry.
    FactoryProgressData& found = save->GetLocationProgressFromFactoryName(name());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (&(all.begin() + static_cast<std::ptrdiff_t>(i))->second == &found) progressAt_ = i;
    return &found;
}

bool FactoryLocation::IsConnectedToNetwork() const {
    const FactoryProgressData* p = progressData();
    return p && p->isConnectedToNetwork;
}

void FactoryLocation::SetConnectedToNetwork(bool connected) {
    if (FactoryProgressData* p = progressData()) p->isConnectedToNetwork = connected;
}

bool FactoryLocation::HasBeenDiscovered() const {
    const FactoryProgressData* p = progressData();
    return p && p->isDiscovered;
}

void FactoryLocation::SetHasBeenDiscovered(bool discovered) {
    if (FactoryProgressData* p = progressData()) p->isDiscovered = discovered;
}

// A slot is available when its key demand is at most three for each slot before it. With the
// default table slot 4 needs 5, within 3 * 4 = 12; a demand of 4 on slot 1 would exceed 3 and
// close it. The bounds are tested first, so an index outside the table is never read.
bool FactoryLocation::IsSlotAvailable(int index) const {
    return index >= 0 && index < MAX_PORT_SLOTS && index < static_cast<int>(portSlotKeysRequired.size()) &&
           portSlotKeysRequired[index] <= 3 * index;
}

// Searches from the top, so the result is the highest available index plus one, and closed slots
// below it count too: demands of 0, 4 and 5 close only slot 1 and still give 3.
int FactoryLocation::TotalSlotsAvailable() const {
    for (int i = static_cast<int>(portSlotKeysRequired.size()) - 1; i >= 0; --i)
        if (IsSlotAvailable(i)) return i + 1;
    return 0;
}

// Routes -------------------------------------------------------------------------------------------------

void FactoryLocation::ForgetRoutes() const {
    routesLoaded_ = false;
    routes_.clear();
    unreadable_.clear();
}

void FactoryLocation::LoadRoutes() const {
    if (routesLoaded_) return;
    // Set even when no save is found below: the list then starts empty and is not read again until
    // ForgetRoutes resets the flag.
    routesLoaded_ = true;
    routes_.clear();
    unreadable_.clear();
    loadedFrom_ = ActiveSave();
    FactoryProgressData* p = progressData();
    if (!p) return;
    for (std::size_t i = 0; i < p->routes.size(); ++i) {
        const OpaqueSaveValue& saved = p->routes[i];
        auto route = std::make_shared<AutoShipmentRoute>();
        try {
            SaveCodec<AutoShipmentRouteRecord>::Read(saved.json, *route);
        } catch (const SaveReadError& e) {
            engine::Log::Error("Factory '{0}': saved route {1} unreadable ({2}); kept as it is", name(), i,
                               e.what());
            unreadable_.push_back(saved);
            continue;
        }
        // A next stop outside the loop (home is one past the last stop) would index outside the stops:
        // the train starts its loop again.
        if (route->nextStop < 0 || route->nextStop > route->StopCount()) {
            engine::Log::Error(
                "Factory '{0}': saved route {1}: field 'nextStop' {2} is outside its {3} stops; "
                "the train starts its loop again",
                name(), i, route->nextStop, route->StopCount());
            route->nextStop = 0;
        }
        bool duplicate = false;
        for (const auto& r : routes_)
            duplicate = duplicate || r->homeLocation == route->homeLocation;
        // The first route from a home wins. A dropped one is not put in unreadable_, so the next
        // StoreRoutes leaves it out of the save.
        if (duplicate) {
            engine::Log::Error("Factory '{0}': saved route {1} repeats the route from [{2},{3}]; dropped",
                               name(), i, route->homeLocation.c, route->homeLocation.r);
            continue;
        }
        routes_.push_back(std::move(route));
    }
}

void FactoryLocation::StoreRoutes() const {
    // Before the first read the save holds the only copy, and clearing it would lose the routes.
    // The second test keeps one save's routes out of another.
    if (!routesLoaded_ || loadedFrom_ != ActiveSave()) return;
    FactoryProgressData* p = progressData();
    if (!p) return;
    p->routes.clear();
    for (const auto& r : routes_)
        p->routes.push_back({SaveCodec<AutoShipmentRouteRecord>::Write(*r)});
    // Unreadable entries go behind the readable ones, so their place in the record can change
    // while their content does not.
    for (const OpaqueSaveValue& kept : unreadable_)
        p->routes.push_back(kept);
}

// The reference is to the live list: adding, removing or forgetting routes changes it under a
// caller that is still iterating.
const std::vector<std::shared_ptr<AutoShipmentRoute>>& FactoryLocation::ShipmentRoutes() const {
    LoadRoutes();
    return routes_;
}

bool FactoryLocation::AddNewShipmentRoute(std::shared_ptr<AutoShipmentRoute> route) {
    if (!route) return false;
    LoadRoutes();
    for (const auto& r : routes_)
        if (r->homeLocation == route->homeLocation) {
            engine::Log::Error("Factory '{0}' already has a route from [{1},{2}]; the new one is not added",
                               name(), route->homeLocation.c, route->homeLocation.r);
            return false;
        }
    routes_.push_back(route);
    // The record is written before the event is raised, so a listener that looks at the save finds
    // the route there.
    StoreRoutes();
    shipments::RaiseIfHeard(OnTrainRouteAdded(), *this, *route);
    return true;
}

bool FactoryLocation::RemoveShipmentRoute(const AutoShipmentRoute& route) {
    LoadRoutes();
    for (auto it = routes_.begin(); it != routes_.end(); ++it) {
        // Matched by object, not by home city, so an equal copy of the route removes nothing.
        if (it->get() != &route) continue;
        std::shared_ptr<AutoShipmentRoute> keep = *it;  // alive through the event
        routes_.erase(it);
        StoreRoutes();
        shipments::RaiseIfHeard(OnTrainRouteRemoved(), *this, *keep);
        return true;
    }
    return false;
}

// Stacks --------------------------------------------------------------------------------------------------

int FactoryLocation::GetMaxStackHeight(const CityLocation& city) const {
    if (!WorldMapLocations::IsInitialised()) return DEFAULT_STACK_HEIGHT;
    // Only a valid route starting at this city sets its own height; an invalid one is passed over
    // and leaves the default of 50.
    for (const auto& r : ShipmentRoutes())
        if (r->homeLocation == city.coordinate && r->IsValid())
            return GlobalGameSettings::GetCargoForHeight(r->GetRouteTileValue());
    return DEFAULT_STACK_HEIGHT;
}

int FactoryLocation::GetMaxStackHeight(const Cargo& kind) const {
    const CityLocation* city = ShipmentLocations::FirstCitySending(kind);
    return city ? GetMaxStackHeight(*city) : DEFAULT_STACK_HEIGHT;
}

MultiCargoList* FactoryLocation::ShipmentCargo() const {
    FactoryProgressData* p = progressData();
    return p ? &p->collectableCargo : nullptr;
}

int FactoryLocation::WaitingUnits(const Cargo& kind) const {
    if (const MultiCargoList* list = ShipmentCargo())
        for (const CargoUnits& u : list->cargoList)
            if (u.c == kind) return u.num;
    return 0;
}

bool FactoryLocation::IsFullOfWaitingCargo(const Cargo& kind) const {
    return WaitingUnits(kind) >= GetMaxStackHeight(kind);
}

// Goes negative when a stack is above its current limit: 70 waiting against a limit of 50 gives
// -20.
int FactoryLocation::GetRemainingSpaceForCargo(const Cargo& kind) const {
    return GetMaxStackHeight(kind) - WaitingUnits(kind);
}

int FactoryLocation::GetCountOfFullCargoSlots() const {
    int full = 0;
    if (const MultiCargoList* list = ShipmentCargo())
        for (const CargoUnits& u : list->cargoList)
            if (u.num >= GetMaxStackHeight(u.c)) ++full;
    return full;
}

bool FactoryLocation::IsAnySlotFullOfCargo() const {
    if (const MultiCargoList* list = ShipmentCargo())
        for (const CargoUnits& u : list->cargoList)
            if (u.num >= GetMaxStackHeight(u.c)) return true;
    return false;
}

bool FactoryLocation::IsAllCargoFull() const {
    const int routes = static_cast<int>(ShipmentRoutes().size());
    // Compares the two counts only, without matching stacks to routes. The first test keeps a
    // factory without routes from counting as full, since 0 >= 0 would hold.
    return routes > 0 && GetCountOfFullCargoSlots() >= routes;
}

void FactoryLocation::DeliverCargo(const Cargo& kind, int amount) {
    MultiCargoList* list = ShipmentCargo();
    if (!list) return;
    // The kind's stack read once: it gives the waiting units and takes the delivery.
    CargoUnits* stack = nullptr;
    for (CargoUnits& u : list->cargoList)
        if (u.c == kind) {
            stack = &u;
            break;
        }
    const int space = GetMaxStackHeight(kind) - (stack ? stack->num : 0);
    if (space <= 0 || amount <= 0) return;
    // What does not fit is dropped and the caller is not told: with 45 waiting, a limit of 50 and
    // 20 delivered, 5 are added and 15 are lost.
    const int added = std::min(amount, space);
    if (stack)
        stack->num += added;
    else
        list->cargoList.push_back({kind, added});
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_LOW);
}

void FactoryLocation::BankWaitingCargo() {
    MultiCargoList* list = ShipmentCargo();
    if (!list) return;
    // The player's store: a factory's cargo is banked on the map, outside any round.
    CargoCurrencyBank* bank = &economy::CurrencyManager::Instance();
    for (const CargoUnits& u : list->cargoList)
        if (bank && u.num > 0 && CargoManager::instance() && CargoManager::instance()->HasDataForCargo(u.c))
            bank->AddToBank(cargo::CurrencyValue(u), CurrencyQueueID::CARGO_COLLECTION);
    // Empties the list whole, including stacks the loop passed over, so a second call cannot pay
    // for the same units again.
    list->cargoList.clear();
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_HIGH);
}

bool FactoryLocation::DoesCargoBelongToAnyCities(const Cargo& kind,
                                                 const std::vector<const CityLocation*>& cities) {
    for (const CityLocation* c : cities)
        if (c && c->locationSendsCargo == kind) return true;
    return false;
}

void FactoryLocation::BankUnroutedCargo(const std::vector<const CityLocation*>& routedCities) {
    MultiCargoList* list = ShipmentCargo();
    if (!list) return;
    // The player's store: a factory's cargo is banked on the map, outside any round.
    CargoCurrencyBank* bank = &economy::CurrencyManager::Instance();
    std::vector<CargoUnits> kept;
    for (const CargoUnits& u : list->cargoList) {
        // Stacks below 1 stay in the list even when no city claims them, as they hold nothing to
        // bank.
        if (u.num < 1 || DoesCargoBelongToAnyCities(u.c, routedCities)) {
            kept.push_back(u);
            continue;
        }
        if (CargoManager::instance() && CargoManager::instance()->HasDataForCargo(u.c)) {
            if (bank) bank->AddToBank(cargo::CurrencyValue(u), CurrencyQueueID::NONE);
        } else {
            engine::Log::Warning("INVALID CARGO IN SHIPMENT ROUTE: {0}", u.c.name());
        }
    }
    // Only the kept stacks remain, so cargo without data leaves the list as well, logged but not
    // paid.
    list->cargoList = std::move(kept);
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_HIGH);
}

// Maxima -------------------------------------------------------------------------------------------------

void FactoryLocation::UpdateMaxConnections() {
    // The saved maximum can only rise here; losing routes leaves it as it was.
    if (FactoryProgressData* p = progressData())
        p->maximumConnectionsMade =
            std::max<int>(p->maximumConnectionsMade, static_cast<int>(ShipmentRoutes().size()));
}

// Overwrites the saved maximum instead of raising it, so the value can also fall: with 6 saved, 3
// routes and a fallback of 4 the result is 4.
void FactoryLocation::FallbackToMaxConnections(int fallback) {
    if (FactoryProgressData* p = progressData())
        p->maximumConnectionsMade = std::max<int>(static_cast<int>(ShipmentRoutes().size()), fallback);
}

int FactoryLocation::GetMaxConnectionsMade() const {
    const FactoryProgressData* p = progressData();
    return p ? p->maximumConnectionsMade : 0;
}

int FactoryLocation::GetMaxKeysEarned(const CityLocation& city) const {
    const FactoryProgressData* p = progressData();
    if (!p) return 0;
    auto it = p->keys.find(city.name());
    return it == p->keys.end() ? 0 : it->second;
}

void FactoryLocation::UpdateMaxKeysEarned(const CityLocation& city, int current) {
    FactoryProgressData* p = progressData();
    if (!p) return;
    auto it = p->keys.find(city.name());
    // The first value is stored as it comes; later ones can only raise it, so 2 followed by 1
    // stays 2.
    if (it == p->keys.end())
        p->keys[city.name()] = current;
    else
        it->second = std::max(it->second, current);
}

}  // namespace sy
