/*
 * Moves shipments and route trains over the world map in real time, mostly by reacting to events.
 * Awake loads the saved trains and subscribes; once the location network is ready the drivers are
 * built from the connected factories, and after that factory events add and remove them in
 * routes_. Each frame advances the trains first and the drivers second, and a finished journey
 * comes back as an event that may start a return trip on the same train. While the layout editor
 * is open, snapshots taken on entry are the baseline for reporting new port slots and for undo.
 */
#include "shipments/controller/shipment_controller.h"

#include <algorithm>
#include <cmath>

#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/save/active_save.h"
#include "shipments/global_shipment_data.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_locations.h"
#include "shipments/static_event.h"
#include "shipments/wandering_shipment_scheduler.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(ShipmentController);

SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnDeliveryOpened, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnDeliveryArrived, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnDeliveryCompleted, ShipmentInTransit&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnInitialised)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnNewPortSlotsAdded, MapLocationFactory&,
                          const ShipmentController::DriverList&, const ShipmentController::DriverList&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnNewFactoryKeyUnlocked, MapLocationFactory&,
                          const FactorySnapshot&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnRouteDriverAdded, ShipmentTransitHelper&)
SY_SHIPMENTS_STATIC_EVENT(ShipmentController, OnRouteDriverRemoved, ShipmentTransitHelper&)

namespace {

// Text for the duplicate-route error: two drivers give "[a, b]", none give "[]".
std::string PrintDrivers(const std::vector<std::unique_ptr<ShipmentTransitHelper>>& drivers) {
    std::string out = "[";
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        if (i) out += ", ";
        out += drivers[i]->ToString();
    }
    return out + "]";
}

// Compares with Equals rather than by address, so another object describing the same journey also
// matches; a null first shipment matches nothing.
bool SameShipment(const ShipmentInTransit* a, const ShipmentInTransit& b) {
    return a && a->Equals(b);
}

}  // namespace

ShipmentController::~ShipmentController() = default;

void ShipmentController::Awake() {
    SingletonBehaviour::Awake();
    if (PlayerDataStore* save = ActiveSave()) trains_.Load(save->GetShipmentTrains());
    // Subscribed when the object is made, so the registry's initialisation reaches the controller before
    // the components that subscribe at their first frame (the wandering shipments).
    subscriptions_.push_back(ShipmentInTransit::OnCompletedJourney().Subscribe(
        [this](ShipmentInTransit& s) { HandleOnShipmentCompletedJourney(s); }));
    subscriptions_.push_back(
        WorldMapLocations::OnInitialised().Subscribe([this] { HandleWorldMapLocationsOnInitialised(); }));
    if (MapContext* map = MapContext::Of(*this)) {
        MapEditSession& edit = map->editSession;
        subscriptions_.push_back(
            edit.OnEnterEditLayoutMode.Subscribe([this] { HandleOnEnterEditLayoutMode(); }));
        subscriptions_.push_back(
            edit.OnExitEditLayoutMode.Subscribe([this] { HandleOnExitEditLayoutMode(); }));
        subscriptions_.push_back(edit.OnPressedUndo.Subscribe([this] { HandleOnMapPressedUndo(); }));
    }
    subscriptions_.push_back(ShipmentTransitHelper::OnShipmentPathBroken().Subscribe(
        [this](AutoShipmentRoute& r) { HandleOnShipmentPathBroken(r); }));
}

void ShipmentController::OnDestroy() {
    // The scheduler holds a raw pointer to trains_, which dies with this object, so it has to go
    // back to its own trains first. The pointer check leaves it alone if it runs on other trains.
    if (WanderingShipmentScheduler* wandering = WanderingShipmentScheduler::instance();
        wandering && wandering->trains == &trains_)
        wandering->UseOwnTrains();
    subscriptions_.clear();
    factorySubscriptions_.clear();
    SingletonBehaviour::OnDestroy();
}

void ShipmentController::Update() {
    // The shipped World scene builds its paths without announcing an initialisation: the drivers are then
    // built on the first frame that finds the network.
    if (!initialised_ && WorldMapLocations::IsInitialised()) {
        HandleWorldMapLocationsOnInitialised();
        // Nor do the wandering trips hear of it: they are started from here, with this controller's trains.
        if (WanderingShipmentScheduler* wandering = WanderingShipmentScheduler::instance())
            wandering->CheckStartWanderingShipments();
    }
    // Runs in the same frame as a late build, so new drivers take their first step at once unless
    // blockUpdate holds the map.
    UpdateShipments();
}

// Trains without a journey are skipped. The pointers still belong to the trains, so they should
// not be kept beyond the current journey.
std::vector<ShipmentInTransit*> ShipmentController::ActiveShipments() const {
    std::vector<ShipmentInTransit*> out;
    for (ShipmentTrain* t : trains_.ActiveTrains())
        if (t && t->currentActiveJourney) out.push_back(t->currentActiveJourney.get());
    return out;
}

// One-off shipments -----------------------------------------------------------------------------------

bool ShipmentController::CanStartShipment(const ShipmentData* data) const {
    if (!data || data->IsDestinationFull()) return false;
    return !trains_.WaitingTrains().empty();
}

void ShipmentController::StartShipment(MapCoord origin, std::shared_ptr<ShipmentData> data) {
    ShipmentTrain* train = trains_.GetFirstTrainWaiting();
    if (!train) {
        engine::Log::Error(this, "StartShipment: no shipment train is waiting (ask CanStartShipment first)");
        return;
    }
    StartShipmentWithTrain(origin, std::move(data), *train, ZintuTime::UtcNow());
}

void ShipmentController::StartShipmentWithTrain(MapCoord origin, std::shared_ptr<ShipmentData> data,
                                                ShipmentTrain& train, DateTime startTime) {
    // startTime may lie in the past: a return trip starts at the moment the outward one arrived.
    train.StartShipment(origin, std::move(data), startTime);
    if (ShipmentInTransit* journey = train.currentActiveJourney.get()) {
        shipments::RaiseIfHeard(OnDeliveryOpened(), *journey);
        // Taken after the listeners have run, so it includes what they changed. Outside the editor
        // this call records nothing.
        AddUndoSnapshot(*journey);
    }
    SaveDeliveries();
}

ShipmentTrain* ShipmentController::GetTrainForShipment(const ShipmentInTransit& shipment) const {
    // Every record of the list is asked, not only the owned trains (there are none): the wandering trips
    // run on records of this list, and their map trains must find them.
    for (const std::shared_ptr<ShipmentTrain>& t : trains_.trains)
        if (t && SameShipment(t->currentActiveJourney.get(), shipment)) return t.get();
    return nullptr;
}

// The trains are copied into the save data before the save is requested, so the request covers
// their current state.
void ShipmentController::SaveDeliveries() {
    if (PlayerDataStore* save = ActiveSave()) trains_.Store(save->GetShipmentTrains());
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_LOW);
}

// Route queries -----------------------------------------------------------------------------------------

ShipmentTransitHelper* ShipmentController::GetRouteForShipment(const AutoShipmentRoute& route) const {
    // Matched by address: an equal copy of the route finds no driver.
    for (const auto& d : routes_)
        if (&d->shipmentRoute() == &route) return d.get();
    return nullptr;
}

ShipmentTransitHelper* ShipmentController::GetRouteFromFactoryToCity(const MapLocationFactory& factory,
                                                                     const MapTileLocation& city) const {
    // The loop's home is the city and the factory is a stop on it, so the city is compared with
    // the driver's origin although the name reads the other way round.
    for (const auto& d : routes_)
        if (d->GetOriginLocation() == &city && d->shipmentRoute().GetMapLocationFactory() == &factory)
            return d.get();
    return nullptr;
}

ShipmentController::DriverList ShipmentController::GetRoutesToLocation(MapCoord locationCell) const {
    DriverList out;
    for (const auto& d : routes_)
        if (d->shipmentRoute().HasStop(locationCell)) out.push_back(d.get());
    return out;
}

// Undo support ------------------------------------------------------------------------------------------

void ShipmentController::AddUndoSnapshot(ShipmentInTransit& shipment) {
    if (shipmentsBeforeUndo_) shipmentsBeforeUndo_->push_back(shipment.GetSnapshot());
}

// Called once a shipment has delivered, so that an undo does not apply the snapshot of a journey
// that is over.
void ShipmentController::RemoveFromUndoList(const ShipmentInTransit& shipment) {
    if (!shipmentsBeforeUndo_) return;
    std::erase_if(*shipmentsBeforeUndo_, [&](const ShipmentInTransit::ShipmentDataSnapshot& s) {
        return SameShipment(s.shipment, shipment);
    });
}

// The frame ---------------------------------------------------------------------------------------------

void ShipmentController::UpdateShipments() {
    if (blockUpdate && blockUpdate()) return;
    trains_.UpdateTrains(ZintuTime::UtcNow());
    // Until this is cleared, HandleOnTrainRouteRemoved keeps a removed driver in retired_, because
    // that driver may still be inside its own UpdateShipment.
    updating_ = true;
    // By index, with the count read again: drivers appended during the loop move in this frame too.
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        Driver* d = routes_[i].get();
        d->UpdateShipment(ZintuTime::UtcNow());
        // The slot now holds the next driver, so the index steps back to visit it. At index 0 the
        // unsigned value wraps and ++i brings it back to 0. If d was the last driver, i equals the
        // size and the loop ends.
        if (i < routes_.size() && routes_[i].get() != d) --i;  // d was removed during its own step
    }
    updating_ = false;
    retired_.clear();
}

// Building and keeping the drivers
// ---------------------------------------------------------------------------

void ShipmentController::HandleWorldMapLocationsOnInitialised() {
    trains_.VerifyTrains();
    // The wandering trips are one-off shipments of this controller: its trains, its start.
    if (WanderingShipmentScheduler* wandering = WanderingShipmentScheduler::instance()) {
        // A pointer, not a copy: trips started by the scheduler use the same records that are
        // updated and saved here, and OnDestroy has to take the pointer back.
        wandering->trains = &trains_;
        // Looks the controller up at each call instead of capturing this, so a trip asked for when
        // there is no controller does nothing.
        wandering->startTrip = [](ShipmentTrain& train, MapCoord from, std::shared_ptr<ShipmentData> data,
                                  DateTime now) {
            if (ShipmentController* c = instance())
                c->StartShipmentWithTrain(from, std::move(data), train, now);
        };
    }
    InitialiseAutoRoutes();
    // Raised last, so that listeners find the drivers already built.
    shipments::RaiseIfHeard(OnInitialised());
}

// Passes the keys unlocked by each city connection to the factory's data. Connections with either
// end or its data missing are skipped.
void ShipmentController::RecordKeys(const FactorySnapshot& snapshot) {
    for (const FactoryConnectionSnapshot& c : snapshot.connectionSnapshots) {
        if (!c.toCity || !c.fromFactory || !c.fromFactory->factoryData || !c.toCity->locationData) continue;
        c.fromFactory->factoryData->UpdateMaxKeysEarned(*c.toCity->locationData, c.KeysUnlocked());
    }
}

void ShipmentController::InitialiseAutoRoutes() {
    initialised_ = true;
    // A repeated initialisation starts from an empty list, and each old driver is disposed before
    // it is freed.
    for (const auto& d : routes_)
        d->Dispose();
    routes_.clear();
    for (MapLocationFactory* factory : FactoryMapServices::ConnectedFactories()) {
        FactoryLocation* data = factory->factoryData.get();
        if (!data) continue;
        // The factory's route list is brought up to date before it is read below, so dropped
        // routes get no driver and new ones get theirs in the same pass.
        factory->RemoveInvalidRoutes();
        factory->CheckForNewShipmentRoutes();
        RecordKeys(factory->GetSnapshot());
        data->UpdateMaxConnections();
        for (const auto& route : data->ShipmentRoutes())
            AddDriver(route, false);
    }
    // Subscribing after the loop keeps the first build quiet: a route added by
    // CheckForNewShipmentRoutes gets its driver from the loop and not from the event as well.
    // Clearing the old subscriptions keeps a rebuild from handling later events twice.
    factorySubscriptions_.clear();
    factorySubscriptions_.push_back(MapLocationFactory::OnFactoryShipmentRoutesUpdated().Subscribe(
        [this](MapLocationFactory& f) { HandleOnFactoryShipmentRoutesUpdated(f); }));
    factorySubscriptions_.push_back(FactoryLocation::OnTrainRouteAdded().Subscribe(
        [this](FactoryLocation& f, AutoShipmentRoute& r) { HandleOnTrainRoutesAdded(f, r); }));
    factorySubscriptions_.push_back(FactoryLocation::OnTrainRouteRemoved().Subscribe(
        [this](FactoryLocation& f, AutoShipmentRoute& r) { HandleOnTrainRouteRemoved(f, r); }));
}

void ShipmentController::AddDriver(std::shared_ptr<AutoShipmentRoute> route, bool announce) {
    routes_.push_back(std::make_unique<Driver>(std::move(route), ZintuTime::UtcNow()));
    if (announce) shipments::RaiseIfHeard(OnRouteDriverAdded(), *routes_.back());
}

void ShipmentController::HandleOnTrainRoutesAdded(FactoryLocation& factory, AutoShipmentRoute& route) {
    // One factory and one home city make one route. A second announcement of the same pair only
    // recalculates the existing driver's path, so the loop is not driven twice.
    for (const auto& d : routes_) {
        const AutoShipmentRoute& r = d->shipmentRoute();
        if (r.GetMapLocationFactory() == route.GetMapLocationFactory() &&
            r.homeLocation == route.homeLocation) {
            engine::Log::Error(this, "RouteAdded {0} but ShipmentController already has this route! {1}",
                               route.ToString(), PrintDrivers(routes_));
            d->RecalculatePath();
            return;
        }
    }
    // The event hands over a plain reference, so the factory's list is searched for the shared
    // pointer to the same object; driver and factory then work on one route.
    for (const auto& r : factory.ShipmentRoutes()) {
        if (r.get() == &route) {
            AddDriver(r, true);
            return;
        }
    }
    // A route not (yet) in its factory's list: the driver keeps a copy.
    AddDriver(std::make_shared<AutoShipmentRoute>(route), true);
}

// Listeners hear of the removal while the driver is still whole, and only then is it disposed.
// Outside the frame's loop the erase destroys it at once; during the loop its ownership moves to
// retired_ first.
void ShipmentController::HandleOnTrainRouteRemoved(FactoryLocation&, AutoShipmentRoute& route) {
    for (auto it = routes_.begin(); it != routes_.end(); ++it) {
        if (&(*it)->shipmentRoute() != &route) continue;
        shipments::RaiseIfHeard(OnRouteDriverRemoved(), **it);
        (*it)->Dispose();
        if (updating_) retired_.push_back(std::move(*it));
        routes_.erase(it);
        break;
    }
    // The recorded list is empty outside the editor, so this acts only during an edit: each
    // recorded factory is passed the connection maximum it had on entry.
    for (const FactoryRecord& rec : factorySnapshotWhenEnteringEditMode_)
        if (MapLocationFactory* f = rec.factory.Get(); f && f->factoryData)
            f->factoryData->FallbackToMaxConnections(rec.snapshot.maxConnections);
}

void ShipmentController::HandleOnShipmentPathBroken(AutoShipmentRoute& route) {
    // The factory is looked up at the route's first stop. The driver itself is not touched here;
    // it goes when the factory's removal event reaches HandleOnTrainRouteRemoved.
    if (route.stops.empty()) return;
    if (FactoryLocation* factory = ShipmentLocations::FactoryAt(route.stops.front().coord))
        factory->RemoveShipmentRoute(route);
}

// The layout editor
// ------------------------------------------------------------------------------------------

const ShipmentController::FactoryRecord* ShipmentController::RecordOf(const MapLocationFactory& f) const {
    for (const FactoryRecord& rec : factorySnapshotWhenEnteringEditMode_)
        if (rec.factory.Get() == &f) return &rec;
    return nullptr;
}

void ShipmentController::HandleOnEnterEditLayoutMode() {
    factorySnapshotWhenEnteringEditMode_.clear();
    // Held through a Ref because a factory may be gone before the editor closes; the readers of
    // these records check for null.
    for (MapLocationFactory* f : FactoryMapServices::EnabledFactories())
        factorySnapshotWhenEnteringEditMode_.push_back(
            {engine::Ref<MapLocationFactory>(*f), f->GetSnapshot()});
    shipmentRoutesBeforeEditMode_.clear();
    for (const auto& d : routes_)
        shipmentRoutesBeforeEditMode_.push_back(d.get());
    // The list has to exist before the loop below, since AddUndoSnapshot ignores calls without
    // one.
    shipmentsBeforeUndo_.emplace();
    for (ShipmentInTransit* s : ActiveShipments())
        AddUndoSnapshot(*s);
}

void ShipmentController::HandleOnExitEditLayoutMode() {
    for (const FactoryRecord& rec : factorySnapshotWhenEnteringEditMode_) {
        MapLocationFactory* f = rec.factory.Get();
        if (!f || !f->factoryData) continue;
        // Read before the fallback, so the keys recorded below come from the connections as the
        // edit left them.
        const FactorySnapshot now = f->GetSnapshot();
        f->factoryData->FallbackToMaxConnections(rec.snapshot.maxConnections);
        RecordKeys(now);
    }
    factorySnapshotWhenEnteringEditMode_.clear();
    shipmentRoutesBeforeEditMode_.clear();
    shipmentsBeforeUndo_.reset();
}

void ShipmentController::HandleOnMapPressedUndo() {
    // The snapshots are applied once and the list is then dropped.
    if (shipmentsBeforeUndo_)
        for (const auto& s : *shipmentsBeforeUndo_)
            s.Apply();
    shipmentsBeforeUndo_.reset();
}

// Works in hundredths of a second: for loops of 120 s and 90 s the result is (90 - 120) * 100 =
// -3000, so the 120 s loop comes first.
int ShipmentController::CompareRouteDistance(const Driver& a, const Driver& b) {
    return static_cast<int>(
        std::lround((b.GetTotalLoopTimeUnmultiplied() - a.GetTotalLoopTimeUnmultiplied()) * 100.0f));
}

void ShipmentController::HandleOnFactoryShipmentRoutesUpdated(MapLocationFactory& factory) {
    // Only a factory recorded on entering the editor has a baseline to compare with, so outside an
    // edit nothing is reported.
    const FactoryRecord* rec = RecordOf(factory);
    if (!rec || !factory.factoryData) return;
    const MapCoord cell = factory.coordinate();
    DriverList before, after;
    // The drivers recorded at the editor's start may have gone since; only live ones are compared.
    for (Driver* d : shipmentRoutesBeforeEditMode_) {
        // The address is looked up before d is dereferenced. Retired drivers count too, as they
        // exist until the frame's loop has ended.
        const bool alive =
            std::any_of(routes_.begin(), routes_.end(), [d](const auto& p) { return p.get() == d; }) ||
            std::any_of(retired_.begin(), retired_.end(), [d](const auto& p) { return p.get() == d; });
        if (alive && d->shipmentRoute().HasStop(cell)) before.push_back(d);
    }
    for (const auto& d : routes_)
        if (d->shipmentRoute().HasStop(cell)) after.push_back(d.get());
    factory.factoryData->FallbackToMaxConnections(rec->snapshot.maxConnections);
    DriverList added;
    for (Driver* d : after) {
        // Compared by home city rather than by driver, so a different driver for a home already in
        // the earlier list does not count as new.
        const bool old = std::any_of(before.begin(), before.end(), [d](const Driver* b) {
            return b->shipmentRoute().homeLocation == d->shipmentRoute().homeLocation;
        });
        if (!old) added.push_back(d);
    }
    std::stable_sort(added.begin(), added.end(),
                     [](const Driver* a, const Driver* b) { return CompareRouteDistance(*a, *b) < 0; });
    const int n = static_cast<int>(factory.factoryData->ShipmentRoutes().size());
    // With 5 routes now, a recorded maximum of 3 and 2 connections on entry, k1 = 2 and k2 = 3.
    // The two longest added loops are reported as beyond the old maximum and the third as an
    // ordinary new route. If there are no more routes than on entry, k2 is 0 and no slot event is
    // raised.
    const int k1 = std::max(0, n - rec->snapshot.maxConnections);
    const int k2 = std::max(0, n - rec->snapshot.currentConnections());
    if (k2 > 0) {
        DriverList first, second;
        for (int i = 0; i < static_cast<int>(added.size()); ++i) {
            if (i < k1)
                first.push_back(added[static_cast<std::size_t>(i)]);
            else if (i < k2)
                second.push_back(added[static_cast<std::size_t>(i)]);
        }
        shipments::RaiseIfHeard(OnNewPortSlotsAdded(), factory, first, second);
    }
    const FactorySnapshot now = factory.GetSnapshot();
    if (now.HasNewKeysForConnection()) shipments::RaiseIfHeard(OnNewFactoryKeyUnlocked(), factory, now);
}

// Journeys
// ---------------------------------------------------------------------------------------------------

void ShipmentController::HandleOnShipmentCompletedJourney(ShipmentInTransit& shipment) {
    // Raised for each finished journey; the completed event and the return trip below also need
    // the cargo to have been delivered.
    shipments::RaiseIfHeard(OnDeliveryArrived(), shipment);
    if (shipment.deliveredCargo) {
        const DateTime arrival = shipment.ArrivalTimeUtc();
        shipments::RaiseIfHeard(OnDeliveryCompleted(), shipment);
        // Done before the return trip starts, because that trip adds a snapshot of its own while
        // the editor is open.
        RemoveFromUndoList(shipment);
        if (ShipmentTrain* train = GetTrainForShipment(shipment)) {
            train->SetLastStoppedLocation(shipment.shipmentData->destination);
            if (shipment.HasCargo() && !shipment.shipmentData->oneWayShipment) {
                // Read before StartShipmentWithTrain, which gives the train a new current journey.
                const bool hurried = shipment.HasBeenHurried();
                const MapCoord from = shipment.shipmentData->destination;
                // The way back carries no cargo, so the HasCargo test above stops a third leg when
                // it ends.
                auto back = std::make_shared<ShipmentData>(shipment.origin, std::nullopt);
                // Starts at the arrival time, not now: if the arrival is noticed 10 s late, the
                // return trip is already 10 s under way.
                StartShipmentWithTrain(from, back, *train, arrival);
                const GlobalShipmentData& g = GlobalShipmentData::Get();
                // A speed becomes a time factor: a return speed of 2 gives a multiplier of 1 / 2 =
                // 0.5. A hurried outward trip selects the hurried return speed.
                if (train->currentActiveJourney)
                    train->currentActiveJourney->timeRemainingMultiplier =
                        1.0f / (hurried ? g.hurryReturnJourneySpeed : g.returnJourneySpeed);
            }
        }
    }
    // Needed even after a return trip has started, since the save inside StartShipmentWithTrain
    // came before the multiplier was set.
    SaveDeliveries();
}

}  // namespace sy
