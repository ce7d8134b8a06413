/*
 * Recomputes the whole set of cut-off cities whenever a track piece is picked up or dropped or a
 * bridge is destroyed, then hands that list to the base controller to update the bubbles. The
 * hasplayed flag carries over between updates, so the warning sounds only at the start of a
 * stretch of disconnection, while the events go out on every update that finds a cut city. Leaving
 * the edit mode clears both the bubbles and the flag.
 */
#include "mapscreens/indicators/disconnected_city_indicator.h"

#include "engine/object/game_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "presentation/events/game_event_sources.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

void DisconnectedCityIndicator::OnMultiShowChanged() {
    if (engine::ui::Text* mark = exclimation.Get())
        mark->SetText(showingMultiple() ? MULTIPLE_MARK : SINGLE_MARK);
}

void DisconnectedCityIndicator::MakeInteractable(bool interactable) {
    MapObjectFloatingIndicator::MakeInteractable(interactable);
    for (const engine::Ref<engine::ui::Graphic>& ref : graphicElements)
        if (engine::ui::Graphic* g = ref.Get()) g->raycastTarget = interactable;
}

void DisconnectedCityIndicator::HandleOnClickIndicator() {
    // Both checks come before the zoom because the next line dereferences location() and asks the
    // world map for the cell's position.
    if (!IsValid() || !WorldMap::instance()) return;
    disconnectedZoom.Zoom(WorldMap::GetCellPosition(location()->coordinate()));
}

void DisconnectedCityIndicatorController::Start() {
    MapObjectFloatingIndicatorController::Start();
    subscriptions_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe(
        [this](TrackTilePiece&, MapCoord) { UpdateDisconnected(); });
    subscriptions_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [this](TrackTilePiece&) { UpdateDisconnected(); });
    subscriptions_ +=
        TileBridgeController::OnBridgeDestroyed.Subscribe([this](TileBridge&) { UpdateDisconnected(); });
    if (MapContext* map = MapContext::Of(*this))
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] {
            ClearAllIndicators();
            // Without this reset, a city still cut off when one edit ends would leave the next
            // edit's first warning silent.
            hasplayed = false;
        });
}

void DisconnectedCityIndicatorController::OnDestroy() {
    // The handlers capture this controller and some of the events are static, so they must be
    // dropped before the controller goes away.
    subscriptions_.Clear();
    MapObjectFloatingIndicatorController::OnDestroy();
}

std::vector<MapTileLocation*> DisconnectedCityIndicatorController::DisconnectedLocations() const {
    std::vector<MapTileLocation*> out;
    const WorldMapLocations* registry = locations.Get();
    if (!registry) return out;
    // Two tests meet here: the registry lists the location as unconnected, while the location
    // itself still answers that it is connected. Cities that fail the second test get no bubble.
    for (MapTileLocation* l : registry->GetUnconnectedLocations())
        if (l && l->isActiveAndEnabled() && l->gameObject().activeInHierarchy() && l->IsLocationConnected())
            out.push_back(l);
    return out;
}

void DisconnectedCityIndicatorController::UpdateDisconnected() {
    std::vector<MapTileLocation*> cut = DisconnectedLocations();
    if (cut.empty()) {
        // Counts of 1, 2, 0, 1 cut cities over four updates play the sound on the first and the
        // fourth: the second finds the flag set and the third clears it.
        hasplayed = false;
    } else {
        OnLocationDisconnected.Invoke();
        GameEventSources::LocationDisconnected.Invoke();
        if (!hasplayed) {
            sfxgroup.Fire();
            hasplayed = true;
        }
    }
    // This runs for an empty list too, so the bubbles are also updated when the last city is
    // mended.
    UpdateIndicators(cut);
}

}  // namespace sy
