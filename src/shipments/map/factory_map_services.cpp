#include "shipments/map/factory_map_services.h"

#include "shipments/map_location_factory.h"
#include "shipments/static_event.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

namespace {
std::int32_t& CameraMask() {
    static std::int32_t mask = 0;
    return mask;
}
}  // namespace

SY_SHIPMENTS_STATIC_EVENT(FactoryMapServices, OnLocationFocused, MapTileLocation&)
SY_SHIPMENTS_STATIC_EVENT(FactoryMapServices, OnLocationUnfocused, MapTileLocation&)
SY_SHIPMENTS_STATIC_EVENT(FactoryMapServices, OnAutoClearFinished)

FactoryMapServices::Hooks& FactoryMapServices::hooks() {
    static Hooks h;
    return h;
}

void FactoryMapServices::Reset() {
    hooks() = {};
    CameraMask() = 0;
}

namespace {
bool HasLocationView() {
    const FactoryMapServices::Hooks& h = FactoryMapServices::hooks();
    return h.focusedLocation && (!h.hasLocationView || h.hasLocationView());
}
}  // namespace

bool FactoryMapServices::IsFocused(const MapTileLocation& location) {
    if (!HasLocationView()) return true;
    return hooks().focusedLocation() == &location;
}

MapTileLocation* FactoryMapServices::FocusedLocation() {
    return HasLocationView() ? hooks().focusedLocation() : nullptr;
}

bool FactoryMapServices::IsTutorialQueued() {
    return hooks().isTutorialQueued && hooks().isTutorialQueued();
}

bool FactoryMapServices::IsMapTutorialQueuedOrRunning() {
    return hooks().isMapTutorialQueuedOrRunning && hooks().isMapTutorialQueuedOrRunning();
}

bool FactoryMapServices::MapPathHighlightsEnabled() {
    return !hooks().mapPathHighlightsEnabled || hooks().mapPathHighlightsEnabled();
}

void FactoryMapServices::GoToLocation(MapTileLocation& location) {
    if (hooks().goToLocation) hooks().goToLocation(location);
}

void FactoryMapServices::GoToLocation(MapTileLocation& location, engine::Vector2 viewportPosition,
                                      int zoomLevel) {
    if (hooks().goToLocationFramed)
        hooks().goToLocationFramed(location, viewportPosition, zoomLevel);
    else
        GoToLocation(location);
}

void FactoryMapServices::BlockCamera(std::int32_t reason) {
    CameraMask() |= reason;
    if (WorldPanning* panning = WorldPanning::instance()) panning->BlockCameraControl(reason);
}

void FactoryMapServices::AllowCamera(std::int32_t reason) {
    CameraMask() &= ~reason;
    if (WorldPanning* panning = WorldPanning::instance()) panning->AllowCameraControl(reason);
}

bool FactoryMapServices::IsCameraBlocked(std::int32_t reason) {
    return (CameraMask() & reason) != 0;
}

bool FactoryMapServices::IsCameraBlocked() {
    return CameraMask() != 0;
}

std::vector<MapLocationFactory*> FactoryMapServices::EnabledFactories() {
    std::vector<MapLocationFactory*> out;
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (auto* f = dynamic_cast<MapLocationFactory*>(ref.Get()); f && f->IsEnabled()) out.push_back(f);
    return out;
}

std::vector<MapLocationFactory*> FactoryMapServices::ConnectedFactories() {
    std::vector<MapLocationFactory*> out;
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return out;
    for (MapLocationFactory* f : EnabledFactories())
        if (registry->IsLocationInNetwork(f)) out.push_back(f);
    return out;
}

void FactoryMapServices::BlockLocationInput(std::int32_t reason) {
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (MapTileLocation* l = ref.Get())
                l->BlockInteraction(static_cast<InteractionBlockReason>(reason));
}

void FactoryMapServices::UnblockLocationInput(std::int32_t reason) {
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (MapTileLocation* l = ref.Get())
                l->UnblockInteraction(static_cast<InteractionBlockReason>(reason));
}

}  // namespace sy
