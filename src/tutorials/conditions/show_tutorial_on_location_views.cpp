/*
 * Turns the focusing of a location, the focusing of the map state and arriving deliveries into
 * attempts to queue a tutorial. Locations are matched by the name of their data asset. The
 * location and freight triggers go through the base's AttemptShowTutorial, while the factory
 * trigger loads and queues by itself. The event handlers capture this, so the subscriptions made
 * in Init must not outlive the component, and CleanUp lets them go.
 */
#include "tutorials/conditions/show_tutorial_on_location_views.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "mapscreens/states/map_state_events.h"
#include "mapscreens/states/state_location_detail.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/queue/tutorial_queue.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(ShowTutorialOnLocationView);
SY_REGISTER_COMPONENT(ShowTutorialOnFactoryView);
SY_REGISTER_COMPONENT(ShowTutorialOnFreightWaiting);

namespace {

bool TutorialLocationListed(const std::vector<std::string>& names, const std::string& name) {
    // A location without data yields an empty name; refusing it first keeps an empty list entry
    // from matching such a location.
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string TutorialLocationDataName(const MapTileLocation& location) {
    // The factory test comes first because a factory takes its name from factoryData; locationData
    // is consulted just for the other locations.
    if (const auto* factory = dynamic_cast<const MapLocationFactory*>(&location))
        return factory->factoryData ? factory->factoryData->name() : std::string();
    return location.locationData ? location.locationData->name() : std::string();
}

void ShowTutorialOnLocationView::Read(const engine::FieldReader& r) {
    ShowTutorialOnCondition::Read(r);
    r.Read("locations", locations);
}

void ShowTutorialOnLocationView::Init() {
    viewed_ = State_LocationDetail::OnLocationFocused.Subscribe(
        [this](MapTileLocation& location) { HandleViewLocationDetails(location); });
}

void ShowTutorialOnLocationView::HandleViewLocationDetails(MapTileLocation& location) {
    if (TutorialLocationListed(locations, TutorialLocationDataName(location))) AttemptShowTutorial();
}

void ShowTutorialOnFactoryView::Read(const engine::FieldReader& r) {
    ShowTutorialOnCondition::Read(r);
    r.Read("factoryLocation", factoryLocation);
}

void ShowTutorialOnFactoryView::Init() {
    viewed_ = State_LocationDetail::OnLocationFocused.Subscribe(
        [this](MapTileLocation& location) { HandleViewLocationDetails(location); });
}

void ShowTutorialOnFactoryView::HandleViewLocationDetails(MapTileLocation& location) {
    if (!dynamic_cast<const MapLocationFactory*>(&location)) return;
    // Without the empty test, an unset factoryLocation would equal the empty name of a factory
    // that has no data.
    if (factoryLocation.empty() || TutorialLocationDataName(location) != factoryLocation) return;
    // Loaded after the name test, so focusing another factory loads nothing.
    const std::shared_ptr<TutorialData> tutorial = LoadTutorial();
    if (tutorial && !tutorial->HasTutorialBeenCompleted()) TutorialQueue::QueueTutorial(tutorial);
}

void ShowTutorialOnFreightWaiting::Read(const engine::FieldReader& r) {
    ShowTutorialOnCondition::Read(r);
    r.Read("showAtAnyCity", showAtAnyCity);
    r.Read("locations", locations);
}

void ShowTutorialOnFreightWaiting::Init() {
    // Both events lead to the same check, since a delivery can arrive while the map state already
    // has the focus.
    events_ += MapStateEvents::OnMapStateGainedFocus.Subscribe([this] { CheckForWaitingFreight(); });
    events_ += ShipmentController::OnDeliveryArrived().Subscribe(
        [this](ShipmentInTransit&) { CheckForWaitingFreight(); });
}

bool ShowTutorialOnFreightWaiting::CheckForWaitingFreight() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return false;
    for (const MapTileLocation* location : registry->GetConnectedLocations()) {
        // Factories are passed over even when they carry locationData, and the dereference below
        // relies on the last test.
        if (!location || dynamic_cast<const MapLocationFactory*>(location) || !location->locationData)
            continue;
        const CityLocation& city = *location->locationData;
        // With showAtAnyCity false and an empty list, no city qualifies.
        if (!showAtAnyCity && !TutorialLocationListed(locations, city.name())) continue;
        if (!city.HasWaitingCargo()) continue;
        return AttemptShowTutorial();  // the first city with freight decides
    }
    return false;
}

}  // namespace sy
