/*
 * Sets up the canvas of floating indicators and wires it to the map in three steps. Awake builds
 * the canvas, the shared bubble container and one controller for each kind of indicator. JoinMap
 * gives the edit mode callbacks that query those controllers, and Start supplies what comes from
 * the scene: the location registry, the camera's look-at point and the zoom. The callbacks given
 * away hold weak references and check them at each call, so they may outlive the screen. After
 * Start, the container's list of connected cities is refreshed whenever the map's paths are
 * rebuilt.
 */
#include "mapscreens/indicators/map_indicators_screen.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "mapscreens/indicators/disconnected_city_indicator.h"
#include "mapscreens/indicators/disconnected_shipment_train_indicator.h"
#include "mapscreens/indicators/factory_info_bubble.h"
#include "mapscreens/indicators/map_indicator_templates.h"
#include "shipments/maptrains/world_map_shipment_visualization.h"
#include "tiles/map_context.h"
#include "ui/bubbles/world_space_follow_container.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT(MapIndicatorsScreen);

// Creates the controllers that JoinMap and Start rely on, so it has to run before both: JoinMap
// copies the references as they are at that moment, and empty ones would make its callbacks answer
// 0 and false from then on.
void MapIndicatorsScreen::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("MapIndicatorsCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    // The map's world-following bubbles live in one full-screen container, which keeps them clear of the
    // screen's panels and of the connected cities.
    engine::GameObject& containerObject =
        engine::GameObject::Create("WorldSpaceFollowContainer", &canvasObject.transform());
    containerObject.layer = engine::ui::UI_LAYER;
    // The container fills the canvas, so the bubbles placed under it have the whole screen as
    // their area.
    engine::ui::RectTransform::Of(containerObject).StretchToParent();
    container_ = containerObject.AddComponent<WorldSpaceFollowContainer>();
    engine::Transform& bubbles = containerObject.transform();

    auto& disconnected = canvasObject.AddComponent<DisconnectedCityIndicatorController>();
    disconnected.indicatorParent = &bubbles;
    // The builder only makes the bubble; UpdateIndicators then records it and calls FollowCity to
    // give it its location.
    disconnected.indicatorPrefab = [](engine::Transform& parent) -> MapObjectFloatingIndicator& {
        return MapIndicatorTemplates::DisconnectedCity(parent);
    };
    disconnected_ = disconnected;

    auto& factories = canvasObject.AddComponent<FactoryInfoBubbleController>();
    factories.indicatorParent = &bubbles;
    // The builder is stored inside the controller it refers to, so it captures a reference that is
    // checked on use and not a raw pointer.
    engine::Ref<FactoryInfoBubbleController> factoriesRef = factories;
    factories.indicatorPrefab = [factoriesRef](engine::Transform& parent) -> MapObjectFloatingIndicator& {
        FactoryInfoBubble& bubble = MapIndicatorTemplates::FactoryInfo(parent);
        if (const FactoryInfoBubbleController* c = factoriesRef.Get()) {
            // Both values are read when a bubble is made, not when the builder is set: `locations`
            // arrives in Start and `map` in JoinMap, both after this lambda is created.
            bubble.locations = c->locations;
            bubble.map = c->map;
        }
        return bubble;
    };
    factories_ = factories;

    auto& trains = canvasObject.AddComponent<DisconnectedShipmentTrainController>();
    trains.indicatorParent = &bubbles;
    trains.indicatorPrefab = [](engine::Transform& parent) -> DisconnectedShipmentTrainIndicator& {
        return MapIndicatorTemplates::DisconnectedTrain(parent);
    };
    trains_ = trains;
}

// Replaces the hooks of `context`. It is const because it changes the controllers and the context,
// not the screen's own members.
void MapIndicatorsScreen::JoinMap(MapContext& context) const {
    MapEditModeHooks& hooks = context.editModeHooks;
    engine::Ref<DisconnectedCityIndicatorController> disconnectedRef = disconnected_;
    engine::Ref<FactoryInfoBubbleController> factoriesRef = factories_;
    // Counts the entries of the active list. A bubble that is shrinking away has already left that
    // list, so it is not counted.
    hooks.disconnectedCities.activeCount = [disconnectedRef] {
        const DisconnectedCityIndicatorController* c = disconnectedRef.Get();
        return c ? static_cast<int>(c->ActiveIndicators().size()) : 0;
    };
    hooks.disconnectedCities.tap = [disconnectedRef](int index) {
        const DisconnectedCityIndicatorController* c = disconnectedRef.Get();
        // The list may have shrunk since the caller read the count, so the index is checked again.
        // With two marks, 0 and 1 are accepted while -1 and 2 do nothing.
        if (!c || index < 0 || index >= static_cast<int>(c->ActiveIndicators().size())) return;
        if (MapObjectFloatingIndicator* bubble = c->ActiveIndicators()[index].Get())
            bubble->HandleOnClickIndicator();
    };
    if (FactoryInfoBubbleController* c = factories_.Get()) c->map = &context;
    hooks.factoryBubblesPending = [factoriesRef] {
        const FactoryInfoBubbleController* c = factoriesRef.Get();
        return c && c->IsShowingAnyChange();
    };
}

void MapIndicatorsScreen::Start() {
    // The map's registry and camera rig wake with the scene; they are there by the first frame.
    WorldMapLocations* registry = WorldMapLocations::instance();
    WorldPanning* panning = WorldPanning::instance();
    // Without a panning rig this stays null, and LookAtPoint then falls back to the world origin.
    engine::Transform* lookAt = panning ? panning->lookAtTarget.Get() : nullptr;
    if (DisconnectedCityIndicatorController* c = disconnected_.Get()) {
        c->locations = registry;
        c->lookAtTarget = lookAt;
    }
    if (FactoryInfoBubbleController* c = factories_.Get()) {
        c->locations = registry;
        c->lookAtTarget = lookAt;
    }
    if (DisconnectedShipmentTrainController* c = trains_.Get())
        c->visualization = engine::FindObjectOfType<WorldMapShipmentVisualization>();
    if (WorldSpaceFollowContainer* c = container_.Get()) {
        // The zoom is asked for anew at each call through a checked reference; if the rig is
        // absent or gone, the answer is a neutral 1.
        engine::Ref<WorldPanning> panningRef(panning);
        c->cameraZoom = [panningRef] {
            const WorldPanning* p = panningRef.Get();
            return p ? p->GetCurrentZoom() : 1.0f;
        };
    }
    // The bubbles read the connected cities every frame; the list changes only with the network.
    registry_ = registry;
    // registry_ has to be set before this first fill, which would otherwise leave the list empty
    // until the next rebuild.
    RefreshConnectedCities();
    // The callback captures `this`, so the subscription is kept as a member and ends with the
    // screen.
    pathsRebuilt_ = WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { RefreshConnectedCities(); });
}

void MapIndicatorsScreen::RefreshConnectedCities() {
    WorldSpaceFollowContainer* c = container_.Get();
    if (!c) return;
    // Emptied before the registry is checked, so a lost registry leaves no cities instead of stale
    // ones. The list holds positions copied at this moment, not links to the locations.
    c->connectedCities.clear();
    if (const WorldMapLocations* r = registry_.Get())
        for (const MapTileLocation* location : r->GetConnectedLocations())
            c->connectedCities.push_back(location->transform().position());
}

}  // namespace sy
