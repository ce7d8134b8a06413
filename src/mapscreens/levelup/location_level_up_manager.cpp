/*
 * Queues what an edit adds to the map and later plays it back as one coroutine. Handlers
 * subscribed in Awake fill the queues while DrawPaths grows the new lines; HandleCommit turns
 * filled queues into the ready flag, and Show starts LevelUpSequence, which takes the queues over
 * into lists of its own. Locations are held as handles and looked up again after waits, but routes
 * are raw pointers, so ForgetRoute has to strike a removed driver from every route list. A route's
 * forceShow and fillPercent are shared state that the drawing, the commit and the sequence all
 * write.
 */
#include "mapscreens/levelup/location_level_up_manager.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_manager.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "mapscreens/effects/map_effect_utils.h"
#include "mapscreens/effects/read_map_effect_steps.h"
#include "mapscreens/states/map_progress_events.h"
#include "shipments/auto_shipment_route.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/editmode/edit_mode_location_selected.h"
#include "tiles/editmode/edit_mode_new_location_effect.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(LocationLevelUpManager);

namespace level_up_detail {

// False means either null or already listed; the order of first insertion is kept.
template <typename T>
bool AddOnce(std::vector<T*>& list, T* item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// The raw pointers are a snapshot: after a co_await a location may be gone, so take a new one from
// the handles.
template <typename T>
std::vector<T*> Alive(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const auto& r : refs)
        if (T* t = r.Get()) out.push_back(t);
    return out;
}

// A handle whose object is gone yields null, which can't match the non-null item, so dead entries
// don't block an insertion.
template <typename T>
bool AddRefOnce(std::vector<engine::Ref<T>>& list, T* item) {
    if (!item) return false;
    for (const auto& r : list)
        if (r.Get() == item) return false;
    list.emplace_back(item);
    return true;
}

// Erases the first match only, which is enough for lists kept free of duplicates. The result tells
// HandleNewPortSlots whether a route was already being drawn.
template <typename T>
bool Remove(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace level_up_detail

using level_up_detail::AddOnce;
using level_up_detail::AddRefOnce;
using level_up_detail::Alive;
using level_up_detail::Remove;

// Copies the authored settings alone. Queues, coroutine handles, context and subscriptions start
// empty, because the subscribed lambdas capture the source's `this`; the copy subscribes for
// itself in its own Awake.
LocationLevelUpManager::LocationLevelUpManager(const LocationLevelUpManager& other)
    : Behaviour(other),
      activeState(other.activeState),
      editModeActiveState(other.editModeActiveState),
      editModeLocationEffects(other.editModeLocationEffects),
      mapModeLocationEffects(other.mapModeLocationEffects),
      mapModeFactoryEffects(other.mapModeFactoryEffects),
      newShipmentEffects(other.newShipmentEffects),
      hurryShipmentEffects(other.hurryShipmentEffects),
      tileFillSpeedPerSecond(other.tileFillSpeedPerSecond),
      blockingStates(other.blockingStates) {}

void LocationLevelUpManager::Read(const engine::FieldReader& r) {
    r.Read("activeState", activeState.name);
    r.Read("editModeActiveState", editModeActiveState.name);
    ReadMapEffectSteps(r, "editModeLocationEffects", editModeLocationEffects);
    ReadMapEffectSteps(r, "mapModeLocationEffects", mapModeLocationEffects);
    ReadMapEffectSteps(r, "mapModeFactoryEffects", mapModeFactoryEffects);
    ReadMapEffectSteps(r, "newShipmentEffects", newShipmentEffects);
    ReadMapEffectSteps(r, "hurryShipmentEffects", hurryShipmentEffects);
    r.Read("tileFillSpeedPerSecond", tileFillSpeedPerSecond);
    // Written as a negation so that NaN is refused too. At 0, DrawPaths would hand FillRoute a
    // step of 0 every frame and a line could not grow.
    if (!(tileFillSpeedPerSecond > 0.0f)) r.Fail("tileFillSpeedPerSecond", "must be above 0");
    if (r.Has("blockingStates"))
        for (const std::string& name : r.Get<std::vector<std::string>>("blockingStates"))
            blockingStates.emplace_back(name);
}

void LocationLevelUpManager::Awake() {
    subscriptions_ += ShipmentController::OnNewPortSlotsAdded().Subscribe(
        [this](MapLocationFactory& f, const ShipmentController::DriverList& added,
               const ShipmentController::DriverList& readded) { HandleNewPortSlots(f, added, readded); });
    subscriptions_ += WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
        [this](MapTileLocation& l) { HandleNewLocationInNetwork(l); });
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get())
        subscriptions_ += map->editSession.OnPressedUndo.Subscribe([this] { HandleUndo(); });
    subscriptions_ += FactoryLocation::OnTrainRouteRemoved().Subscribe(
        [this](FactoryLocation& f, AutoShipmentRoute& r) { HandleRouteRemoved(f, r); });
    subscriptions_ += EditModeLocationSelected::OnEditModeLocationFocused.Subscribe(
        [this](MapTileLocation&) { HandleEditModeFocus(true); });
    subscriptions_ += EditModeLocationSelected::OnEditModeLocationUnfocused.Subscribe(
        [this](MapTileLocation&) { HandleEditModeFocus(false); });
    // A driver that goes away must not be left in any list.
    subscriptions_ += ShipmentController::OnRouteDriverRemoved().Subscribe(
        [this](ShipmentTransitHelper& d) { ForgetRoute(&d); });
}

void LocationLevelUpManager::JoinMap(MapContext& context) {
    // The hook is stored in the map's context and can outlive this manager, so it holds a handle
    // and answers false once the manager is gone. With orWanted false only a running level-up
    // counts; with true, queued or ready ones count as well.
    context.editModeHooks.locationLevelUpShowing =
        [ref = engine::Ref<LocationLevelUpManager>(this)](bool orWanted) {
            const LocationLevelUpManager* m = ref.Get();
            return m && (m->isLevelingUp() || (orWanted && m->WantsToShowLevelUp()));
        };
}

// Commits are heard from here on, and only if Awake found a map; without one, HandleCommit has to
// be called directly.
void LocationLevelUpManager::Start() {
    FillContextFromScene();
    if (MapContext* map = map_.Get())
        commit_ = map->editSession.OnCommitMapChanges.Subscribe([this] { HandleCommit(); });
}

void LocationLevelUpManager::OnDestroy() {
    subscriptions_.Clear();
    commit_ = {};
    // If the manager goes in the middle of LevelUpSequence, the release at the sequence's end is
    // not reached, so it happens here. The flag keeps this from lifting blocks that the manager
    // did not set.
    if (blocksSet_) {
        if (WorldPanning* camera = context.camera.Get()) camera->AllowCameraControl(WorldPanning::LEVEL_UP);
        FactoryMapServices::UnblockLocationInput(static_cast<std::int32_t>(InteractionBlockReason::LEVEL_UP));
    }
}

// Fills only the slots that are empty or whose object is gone, so services set by the owner stay.
// Show calls it again to replace whatever went away since Start.
void LocationLevelUpManager::FillContextFromScene() {
    if (!context.camera.IsAlive()) context.camera = WorldPanning::instance();
    if (!context.audio.IsAlive()) context.audio = engine::AudioManager::Instance();
    if (!context.map.IsAlive()) context.map = WorldMap::instance();
    if (!context.registry.IsAlive()) context.registry = WorldMapLocations::instance();
    if (!context.shipments.IsAlive()) context.shipments = ShipmentController::instance();
    if (!context.trains.IsAlive()) context.trains = WorldMapShipmentVisualization::instance();
    engine::Ref<LocationLevelUpManager> self(this);
    if (!context.isInEditMode)
        context.isInEditMode = [self] { return self.IsAlive() && self.Get()->IsInEditMode(); };
    if (!context.exitEditMode)
        context.exitEditMode = [self] {
            if (LocationLevelUpManager* m = self.Get()) m->ExitEditMode();
        };
    if (!context.stateIsActive)
        context.stateIsActive = [](const std::string& name) { return SimpleStateRef(name).IsActive(); };
}

// Queries ------------------------------------------------------------------------------------------------

bool LocationLevelUpManager::HasLevelUpsToShow() const {
    // routesToDraw_ is not counted: a route that was merely re-added gets its line redrawn but
    // causes no level-up.
    return !queuedFactories_.empty() || !queuedCities_.empty() || !queuedShipments_.empty();
}

bool LocationLevelUpManager::IsInEditMode() const {
    return !editModeActiveState.name.empty() && editModeActiveState.IsActive();
}

void LocationLevelUpManager::ExitEditMode() {
    // Edit mode is left by activating the level-up state in its place; without a name for that
    // state nothing happens.
    if (IsInEditMode() && !activeState.name.empty()) activeState.ActivateState();
}

MapTileLocation* LocationLevelUpManager::HomeOf(const ShipmentTransitHelper& route) {
    return route.GetOriginLocation();
}

MapLocationFactory* LocationLevelUpManager::FactoryOf(const ShipmentTransitHelper& route) {
    return route.shipmentRoute().GetMapLocationFactory();
}

void LocationLevelUpManager::RedrawLines(const ShipmentTransitHelper& route) {
    if (MapLocationFactory* factory = FactoryOf(route))
        if (FactoryConnectionsHighlighter* lines = factory->factoryShipments())
            lines->UpdateSplineVisibility();
}

// Collecting ---------------------------------------------------------------------------------------------

void LocationLevelUpManager::HandleNewLocationInNetwork(MapTileLocation& location) {
    // The type is tested before isCity, so a factory goes to the factory queue whatever its flag
    // says.
    if (auto* factory = dynamic_cast<MapLocationFactory*>(&location)) {
        queuedFactories_.emplace_back(factory);
    } else if (location.isCity) {
        queuedCities_.emplace_back(&location);
    } else {
        engine::Log::Error("Don't know how to handle location of type {0}", typeid(location).name());
    }
}

// Starts the line again from nothing, also for a re-added route that was full before. AddOnce
// keeps a route that is already being drawn from being listed twice.
void LocationLevelUpManager::StartDrawingRoute(ShipmentTransitHelper& route) {
    route.shipmentRoute().forceShow = true;
    route.shipmentRoute().fillPercent = 0.0f;
    AddOnce(routesToDraw_, &route);
    StartDrawingPaths();
}

void LocationLevelUpManager::AddNewShipment(ShipmentTransitHelper& route) {
    // HandleCommit offers every route of a new city, including those queued earlier by
    // HandleNewPortSlots. Without this return their lines would fall back to 0 and be drawn again.
    if (std::find(queuedShipments_.begin(), queuedShipments_.end(), &route) != queuedShipments_.end()) return;
    if (WorldMapShipmentVisualization* trains = context.trains.Get())
        if (WorldMapAutoShipmentTrain* train = trains->GetTrain(route)) train->MakeInvisible();
    // The cargo stays hidden until DrawPaths has filled the line or the sequence shows it.
    route.SetCargoHidden(true);
    route.SetTrainSpeedMultiplier(0.0f);
    queuedShipments_.push_back(&route);
    StartDrawingRoute(route);
}

void LocationLevelUpManager::HandleNewPortSlots(MapLocationFactory& factory,
                                                const std::vector<ShipmentTransitHelper*>& newRoutes,
                                                const std::vector<ShipmentTransitHelper*>& readdedRoutes) {
    // Outside the edit mode there is no commit to show a new route after: it is handed on at once.
    if (!editModeActiveState.name.empty() && !IsInEditMode() && !isLevelingUp_ && !WantsToShowLevelUp()) {
        // Reached only if an edit mode is configured; with an empty state name, new routes are
        // queued as they are during an edit. Re-added routes are ignored here, and the event is
        // not raised for an empty list.
        std::vector<ShipmentTransitHelper*> unshown;
        for (ShipmentTransitHelper* r : newRoutes)
            if (r) unshown.push_back(r);
        if (!unshown.empty()) OnRoutesLeftUnshown.Invoke(unshown);
        return;
    }
    // Starts as this factory's routes now being drawn; the two passes below strike out those the
    // event still names, and the rest has been withdrawn. Example: A and B are being drawn and the
    // event brings B and C as new. B goes on undisturbed, C is queued, and A is left over and
    // dropped.
    std::vector<ShipmentTransitHelper*> pending;
    for (ShipmentTransitHelper* r : routesToDraw_)
        if (FactoryOf(*r) == &factory) pending.push_back(r);
    for (ShipmentTransitHelper* r : newRoutes)
        if (r && !Remove(pending, r)) AddNewShipment(*r);
    for (ShipmentTransitHelper* r : readdedRoutes)
        if (r && !Remove(pending, r)) StartDrawingRoute(*r);
    for (ShipmentTransitHelper* r : pending) {
        Remove(queuedShipments_, r);
        // Once out of routesToDraw_ the route is no longer filled by DrawPaths, so a line stopped
        // at 0.4 would stay there unless it is completed here.
        r->shipmentRoute().forceShow = false;
        r->shipmentRoute().fillPercent = 1.0f;
        Remove(routesToDraw_, r);
    }
}

void LocationLevelUpManager::HandleRouteRemoved(FactoryLocation&, AutoShipmentRoute& route) {
    // The event carries the route, not its driver, so entries are matched by the address of their
    // route object. A route is in each of these two lists at most once, so erasing one match is
    // enough.
    auto sameRoute = [&](ShipmentTransitHelper* r) { return &r->shipmentRoute() == &route; };
    if (auto it = std::find_if(queuedShipments_.begin(), queuedShipments_.end(), sameRoute);
        it != queuedShipments_.end())
        queuedShipments_.erase(it);
    if (auto it = std::find_if(routesToDraw_.begin(), routesToDraw_.end(), sameRoute);
        it != routesToDraw_.end())
        routesToDraw_.erase(it);
}

// Includes the list of the running sequence: a driver can go while a step is awaited, and its
// pointer must not be used afterwards.
void LocationLevelUpManager::ForgetRoute(const ShipmentTransitHelper* route) {
    for (auto* list : {&queuedShipments_, &routesToDraw_, &newlyAddedShipments_})
        list->erase(std::remove(list->begin(), list->end(), route), list->end());
}

// While a location is focused the lines being drawn are no longer forced visible; losing the focus
// forces them again. Their fill is not touched.
void LocationLevelUpManager::HandleEditModeFocus(bool focused) {
    for (ShipmentTransitHelper* r : routesToDraw_) {
        r->shipmentRoute().forceShow = !focused;
        RedrawLines(*r);
    }
}

// Leaves routesToDraw_ alone. Lines are withdrawn through HandleNewPortSlots, HandleRouteRemoved
// or ForgetRoute, or released by a commit.
void LocationLevelUpManager::HandleUndo() {
    queuedFactories_.clear();
    queuedCities_.clear();
    queuedShipments_.clear();
    readyToShowLevelUp_ = false;
}

void LocationLevelUpManager::HandleCommit() {
    for (const SimpleStateRef& s : blockingStates)
        if (s.IsActive()) {
            // Copied first, because HandleUndo empties the queue. Only the routes are passed on;
            // the queued cities and factories are forgotten.
            const std::vector<ShipmentTransitHelper*> dropped = queuedShipments_;
            HandleUndo();
            if (!dropped.empty()) OnRoutesLeftUnshown.Invoke(dropped);
            return;
        }
    const ShipmentController* shipments = context.shipments.Get();
    if (!shipments) shipments = ShipmentController::instance();
    // A city that joined may be the home of routes no port-slot event reported. They are found by
    // comparing each enabled factory's routes with the city's coordinate, and join the queue so
    // that the sequence animates them too.
    for (const engine::Ref<MapTileLocation>& cityRef : queuedCities_) {
        const MapTileLocation* city = cityRef.Get();
        if (!city || !shipments) continue;
        for (MapLocationFactory* factory : FactoryMapServices::EnabledFactories()) {
            if (!factory->factoryData) continue;
            for (const auto& route : factory->factoryData->ShipmentRoutes())
                if (route && route->homeLocation == city->coordinate())
                    if (ShipmentTransitHelper* driver = shipments->GetRouteForShipment(*route))
                        AddNewShipment(*driver);
        }
    }
    // Routes drawn but not queued, such as re-added ones, get no animation later, so their lines
    // are completed and released now. Queued routes keep their state for the sequence.
    for (ShipmentTransitHelper* r : routesToDraw_) {
        if (std::find(queuedShipments_.begin(), queuedShipments_.end(), r) != queuedShipments_.end())
            continue;
        r->shipmentRoute().forceShow = false;
        r->shipmentRoute().fillPercent = 1.0f;
    }
    if (HasLevelUpsToShow()) {
        // A stopped DrawPaths does not reach its own reset, and StartDrawingPaths refuses to start
        // while the handle is set, so it is cleared here.
        if (drawPathsCoroutine_.IsSet()) engine::StopRoutine(drawPathsCoroutine_);
        drawPathsCoroutine_ = {};
        // Set before the event, so that a listener asking ReadyToShowLevelUp gets true.
        readyToShowLevelUp_ = true;
        OnLevelUpReady.Invoke();
    }
    // If nothing was queued, DrawPaths may still be running; with an empty list its next pass
    // finds nothing unfilled and ends.
    routesToDraw_.clear();
}

// Route drawing ------------------------------------------------------------------------------------------

void LocationLevelUpManager::StartDrawingPaths() {
    // One coroutine serves all routes; a route added while it runs is picked up on its next pass.
    if (drawPathsCoroutine_.IsSet() || !gameObject().activeInHierarchy()) return;
    drawPathsCoroutine_ = engine::StartRoutine(*this, DrawPaths());
}

engine::Routine LocationLevelUpManager::DrawPaths() {
    // Lets the routes added in the same frame, such as several from one port-slot event, start
    // growing together.
    co_await engine::NextFrame{};
    while (true) {
        bool allFull = true;
        // Iterates over a copy, so a change to routesToDraw_ during the pass can't invalidate the
        // loop.
        for (ShipmentTransitHelper* r : std::vector<ShipmentTransitHelper*>(routesToDraw_)) {
            MapLocationFactory* factory = FactoryOf(*r);
            // The step follows the frame time: speed 4 and a frame of 0.05 s give 0.2. A route
            // without a highlighter counts as full at once; otherwise the loop would wait for it
            // forever.
            if (FactoryConnectionsHighlighter* lines = factory ? factory->factoryShipments() : nullptr)
                lines->FillRoute(r->shipmentRoute(), tileFillSpeedPerSecond * engine::Time::deltaTime());
            else
                r->shipmentRoute().fillPercent = 1.0f;
            if (r->shipmentRoute().fillPercent >= 1.0f)
                r->SetCargoHidden(false);
            else
                allFull = false;
            RedrawLines(*r);
        }
        // Full routes stay in routesToDraw_ for the commit to sort out. The reset after the loop
        // lets a later route start the drawing again.
        if (allFull) break;
        co_await engine::NextFrame{};
    }
    drawPathsCoroutine_ = {};
}

// The sequence -------------------------------------------------------------------------------------------

void LocationLevelUpManager::Show() {
    // A second call during a running sequence does nothing.
    if (levelUpCoroutine_.IsSet()) return;
    isLevelingUp_ = true;
    FillContextFromScene();
    levelUpCoroutine_ = engine::StartRoutine(*this, LevelUpSequence());
}

engine::Routine LocationLevelUpManager::PortAnimations(MapTileLocation* city) {
    // Walks by index and reads the size anew each time, because ForgetRoute can shorten the list
    // while a step is awaited; an iterator would be invalid by then.
    for (std::size_t i = 0; i < newlyAddedShipments_.size(); ++i) {
        ShipmentTransitHelper* route = newlyAddedShipments_[i];
        if (HomeOf(*route) != city) continue;
        for (const auto& step : newShipmentEffects)
            co_await MapEffectUtils::RunEffect(step, context, route);
    }
}

engine::Routine LocationLevelUpManager::LevelUpSequence() {
    readyToShowLevelUp_ = false;
    if (WorldPanning* camera = context.camera.Get()) camera->BlockCameraControl(WorldPanning::LEVEL_UP);
    FactoryMapServices::BlockLocationInput(static_cast<std::int32_t>(InteractionBlockReason::LEVEL_UP));
    blocksSet_ = true;

    // Taken over and emptied before the first wait, so whatever joins during the sequence queues
    // for the next one.
    newlyAddedFactories_ = queuedFactories_;
    newlyAddedCities_ = queuedCities_;
    newlyAddedShipments_ = queuedShipments_;
    queuedFactories_.clear();
    queuedCities_.clear();
    queuedShipments_.clear();
    factoriesWithNewShipments_.clear();
    citiesWithNewShipments_.clear();

    const std::vector<MapTileLocation*> newCities = Alive(newlyAddedCities_);
    for (ShipmentTransitHelper* route : newlyAddedShipments_) {
        AddRefOnce(factoriesWithNewShipments_, FactoryOf(*route));
        MapTileLocation* home = HomeOf(*route);
        // Only homes that are not new themselves are listed. A new city plays its routes right
        // after its own steps, so listing it here would animate them twice. With routes to new
        // city A and old city B, A's run in the city loop and B's after it.
        if (home && home->isCity && std::find(newCities.begin(), newCities.end(), home) == newCities.end())
            AddRefOnce(citiesWithNewShipments_, home);
    }

    std::vector<MapTileLocation*> newPortsAndCities = newCities;
    for (MapLocationFactory* f : Alive(newlyAddedFactories_))
        newPortsAndCities.push_back(f);
    const bool onlyRoutes = newPortsAndCities.empty();
    // With a new location to present, the forced lines are released, whole, before its steps
    // begin. With routes alone they stay as they are until the branch below.
    if (!onlyRoutes)
        for (ShipmentTransitHelper* route : newlyAddedShipments_) {
            route->shipmentRoute().forceShow = false;
            route->shipmentRoute().fillPercent = 1.0f;
        }

    for (const auto& step : editModeLocationEffects)
        co_await MapEffectUtils::RunEffect(step, newPortsAndCities);
    // The handle is read again before every step, since the factory can go while the previous step
    // is awaited; its remaining steps are then passed over. The city loop does the same.
    for (std::size_t i = 0; i < newlyAddedFactories_.size(); ++i)
        for (const auto& step : mapModeFactoryEffects)
            if (MapLocationFactory* factory = newlyAddedFactories_[i].Get())
                co_await MapEffectUtils::RunEffect(step, context, factory);
    for (std::size_t i = 0; i < newlyAddedCities_.size(); ++i) {
        for (const auto& step : mapModeLocationEffects)
            if (MapTileLocation* city = newlyAddedCities_[i].Get())
                co_await MapEffectUtils::RunEffect(step, context, city);
        if (MapTileLocation* city = newlyAddedCities_[i].Get()) co_await PortAnimations(city);
    }
    // With no new location there are no PortAnimations: the map leaves the edit mode and all
    // trains, lines and cargo appear together. The lines stay forced visible through the hurry
    // steps.
    if (onlyRoutes) {
        if (IsInEditMode()) ExitEditMode();
        for (ShipmentTransitHelper* route : newlyAddedShipments_) {
            if (WorldMapShipmentVisualization* trains = context.trains.Get())
                if (WorldMapAutoShipmentTrain* train = trains->GetTrain(*route)) train->Reveal();
            route->shipmentRoute().forceShow = true;
            route->shipmentRoute().fillPercent = 1.0f;
            route->SetCargoHidden(false);
        }
    } else {
        for (std::size_t i = 0; i < citiesWithNewShipments_.size(); ++i)
            if (MapTileLocation* city = citiesWithNewShipments_[i].Get()) co_await PortAnimations(city);
    }

    // The hurry: the steps see the routes and factories that are still there.
    const std::vector<MapLocationFactory*> factories = Alive(factoriesWithNewShipments_);
    for (const auto& step : hurryShipmentEffects)
        co_await MapEffectUtils::RunEffect(step, context, newlyAddedShipments_, factories);

    // Read again from the handles, as the hurry steps may have outlasted some locations.
    const std::vector<MapLocationFactory*> servedNow = Alive(factoriesWithNewShipments_);
    const std::vector<MapTileLocation*> citiesNow = Alive(newlyAddedCities_);
    const std::vector<MapLocationFactory*> factoriesNow = Alive(newlyAddedFactories_);
    // The last factory with new routes wins, then the first new city, then the first new factory.
    // If routes were added for F1 and then F2, the camera ends at F2 even when a city is new as
    // well.
    MapTileLocation* goTo = nullptr;
    if (!servedNow.empty())
        goTo = servedNow.back();
    else if (!citiesNow.empty())
        goTo = citiesNow.front();
    else if (!factoriesNow.empty())
        goTo = factoriesNow.front();
    if (goTo) goTo->GoToLocation();

    for (ShipmentTransitHelper* route : newlyAddedShipments_)
        route->shipmentRoute().forceShow = false;

    // Releases the two blocks set at the start; with blocksSet_ false, OnDestroy won't release
    // them again.
    if (WorldPanning* camera = context.camera.Get()) camera->AllowCameraControl(WorldPanning::LEVEL_UP);
    FactoryMapServices::UnblockLocationInput(static_cast<std::int32_t>(InteractionBlockReason::LEVEL_UP));
    blocksSet_ = false;
    isLevelingUp_ = false;
    ++sequencesShown_;
    // Pops only while the level-up state is still active, so that a state which has replaced it is
    // not removed.
    if (activeState.IsActive())
        if (StateManager* manager = StateManager::instance()) manager->PopState();
    // Raised after the blocks and flags are reset, so listeners find the level-up over. The
    // coroutine handle is cleared only afterwards: a Show called from one of these listeners
    // returns without starting.
    OnEndLevelUpAnimation.Invoke();
    MapProgressEvents::OnEndLevelUpAnimation.Invoke();
    levelUpCoroutine_ = {};
}

}  // namespace sy
