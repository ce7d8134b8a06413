/*
 * Turns each question or request from a factory into a call of the matching hook on the map's
 * context, testing for the context and then the hook before calling. Most missing answers come out
 * as false or as no action, but focus and path highlights default to true. Camera blocks are kept
 * as a bit mask on the context and also passed to the camera, while the static methods work on the
 * registry of locations alone.
 */
#include "shipments/map/factory_map_services.h"

#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

FactoryMapServices::FactoryMapServices(MapContext* map) : map_(map) {}

// A const method that returns hooks open to change: they belong to the map, not to this view, and
// BlockCamera relies on that to alter the mask.
FactoryMapHooks* FactoryMapServices::hooks() const {
    return map_ ? &map_->factoryHooks : nullptr;
}

namespace {
bool FactoryMapHasLocationView(const FactoryMapHooks* h) {
    // The focusedLocation hook is required, but a missing hasLocationView counts as a view being
    // there.
    return h && h->focusedLocation && (!h->hasLocationView || h->hasLocationView());
}
}  // namespace

bool FactoryMapServices::IsFocused(const MapTileLocation& location) const {
    const FactoryMapHooks* h = hooks();
    // Without a location view every location counts as focused. With a view that has nothing
    // focused, none does.
    if (!FactoryMapHasLocationView(h)) return true;
    return h->focusedLocation() == &location;
}

// Null can mean either no view or no focus. Comparing this result with a location therefore does
// not replace IsFocused, which answers true when there is no view.
MapTileLocation* FactoryMapServices::FocusedLocation() const {
    const FactoryMapHooks* h = hooks();
    return FactoryMapHasLocationView(h) ? h->focusedLocation() : nullptr;
}

void FactoryMapServices::ClearFocus() const {
    if (const FactoryMapHooks* h = hooks(); h && h->clearFocus) h->clearFocus();
}

bool FactoryMapServices::IsTutorialQueued() const {
    const FactoryMapHooks* h = hooks();
    return h && h->isTutorialQueued && h->isTutorialQueued();
}

bool FactoryMapServices::IsMapTutorialQueuedOrRunning() const {
    const FactoryMapHooks* h = hooks();
    return h && h->isMapTutorialQueuedOrRunning && h->isMapTutorialQueuedOrRunning();
}

bool FactoryMapServices::IsTutorialCompleted(const std::string& tutorial) const {
    const FactoryMapHooks* h = hooks();
    return h && h->isTutorialCompleted && h->isTutorialCompleted(tutorial);
}

void FactoryMapServices::QueueTutorial(const std::string& tutorial) const {
    if (const FactoryMapHooks* h = hooks(); h && h->queueTutorial) h->queueTutorial(tutorial);
}

void FactoryMapServices::SetTutorialFlags(const std::string& tutorial) const {
    if (const FactoryMapHooks* h = hooks(); h && h->setTutorialFlags) h->setTutorialFlags(tutorial);
}

bool FactoryMapServices::NotificationsAllowed() const {
    const FactoryMapHooks* h = hooks();
    return h && h->notificationsAllowed && h->notificationsAllowed();
}

bool FactoryMapServices::IsAutoClearing() const {
    const FactoryMapHooks* h = hooks();
    return h && h->isAutoClearing && h->isAutoClearing();
}

bool FactoryMapServices::MapPathHighlightsEnabled() const {
    const FactoryMapHooks* h = hooks();
    // The default is the reverse of the other yes-or-no hooks: the highlights are on unless a hook
    // says otherwise.
    return !h || !h->mapPathHighlightsEnabled || h->mapPathHighlightsEnabled();
}

void FactoryMapServices::GoToLocation(MapTileLocation& location) const {
    if (const FactoryMapHooks* h = hooks(); h && h->goToLocation) h->goToLocation(location);
}

void FactoryMapServices::GoToLocation(MapTileLocation& location, engine::Vector2 viewportPosition,
                                      int zoomLevel) const {
    // Without the framed hook the request falls back to the plain one, and the viewport position
    // and zoom level are dropped.
    if (const FactoryMapHooks* h = hooks(); h && h->goToLocationFramed)
        h->goToLocationFramed(location, viewportPosition, zoomLevel);
    else
        GoToLocation(location);
}

void FactoryMapServices::BlockCamera(std::int32_t reason) const {
    // Reasons are bits, not counts: blocking twice for one reason is undone by a single
    // AllowCamera. FACTORY and WAITING_FOR_TUTORIAL together give 4 | 32 = 36.
    if (FactoryMapHooks* h = hooks()) h->cameraBlocks |= reason;
    if (WorldPanning* panning = WorldPanning::instance()) panning->BlockCameraControl(reason);
}

void FactoryMapServices::AllowCamera(std::int32_t reason) const {
    // Clears only the given bits: taking 4 out of 36 leaves 32, so the other reason still blocks.
    if (FactoryMapHooks* h = hooks()) h->cameraBlocks &= ~reason;
    if (WorldPanning* panning = WorldPanning::instance()) panning->AllowCameraControl(reason);
}

bool FactoryMapServices::IsCameraBlocked(std::int32_t reason) const {
    const FactoryMapHooks* h = hooks();
    // True when any bit of reason is set, so a combination of reasons asks whether at least one of
    // them holds.
    return h && (h->cameraBlocks & reason) != 0;
}

// Reads the context's mask alone; a block made without a context reached only the camera and does
// not show here.
bool FactoryMapServices::IsCameraBlocked() const {
    const FactoryMapHooks* h = hooks();
    return h && h->cameraBlocks != 0;
}

std::vector<MapLocationFactory*> FactoryMapServices::EnabledFactories() {
    std::vector<MapLocationFactory*> out;
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (auto* f = dynamic_cast<MapLocationFactory*>(ref.Get()); f && f->IsEnabled()) out.push_back(f);
    return out;
}

// Narrows the enabled factories, so a disabled one is left out even if it is in the network.
std::vector<MapLocationFactory*> FactoryMapServices::ConnectedFactories() {
    std::vector<MapLocationFactory*> out;
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return out;
    for (MapLocationFactory* f : EnabledFactories())
        if (registry->IsLocationInNetwork(f)) out.push_back(f);
    return out;
}

// Reaches the locations registered at the time of the call; one registered later does not get the
// block. The number is taken as an InteractionBlockReason, which is a different set from
// CameraBlock.
void FactoryMapServices::BlockLocationInput(std::int32_t reason) {
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (MapTileLocation* l = ref.Get())
                l->BlockInteraction(static_cast<InteractionBlockReason>(reason));
}

// Must be given the same reason as the block it ends. It walks the registry as it is now, so
// locations added since the block are called too.
void FactoryMapServices::UnblockLocationInput(std::int32_t reason) {
    if (const WorldMapLocations* registry = WorldMapLocations::instance())
        for (const auto& ref : registry->locations)
            if (MapTileLocation* l = ref.Get())
                l->UnblockInteraction(static_cast<InteractionBlockReason>(reason));
}

}  // namespace sy
