/*
 * Finds or makes the one context that a scene's map objects share, and keeps the references to its
 * services. DrawerOf and ContainerRowOf go through Of and InScene, so merely asking for a drawer
 * can create the context. The getters answer null until the matching setter has run.
 */
#include "tiles/map_context.h"

#include "economy/shop/queued_container_display.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_roots.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "worldmap/world_map.h"

namespace sy {

MapContext& MapContext::On(engine::GameObject& map) {
    return engine::GetOrAddComponent<MapContext>(map);
}

MapContext* MapContext::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? InScene(*scene) : nullptr;
}

MapContext* MapContext::InScene(const engine::Scene& scene) {
    // A context already on a root wins over the search for a WorldMap, so later calls find the one
    // made earlier. A scene with neither gets null and nothing is added to it.
    if (MapContext* context = engine::FindOnSceneRoots<MapContext>(scene)) return context;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root && root->GetComponent<WorldMap>()) return &On(*root);
    return nullptr;
}

TrackTileDrawer* MapContext::DrawerOf(const engine::Component& inScene) {
    const MapContext* map = Of(inScene);
    return map ? map->drawer() : nullptr;
}

economy::QueuedContainerDisplay* MapContext::ContainerRowOf(const engine::Component& inScene) {
    const MapContext* map = Of(inScene);
    return map ? map->containerRow() : nullptr;
}

WorldMap* MapContext::worldMap() const {
    return worldMap_.Get();
}

MapTileEditMode* MapContext::editMode() const {
    return editMode_.Get();
}

TrackTileDrawer* MapContext::drawer() const {
    return drawer_.Get();
}

economy::QueuedContainerDisplay* MapContext::containerRow() const {
    return containerRow_.Get();
}

void MapContext::SetContainerRow(economy::QueuedContainerDisplay* row) {
    containerRow_ = row;
}

void MapContext::SetWorldMap(WorldMap* map) {
    worldMap_ = map;
}

// The reference is stored before SetContext runs, so the edit mode can already be found through
// the context during that call. Passing null only clears the reference.
void MapContext::SetEditMode(MapTileEditMode* editMode) {
    editMode_ = editMode;
    if (editMode) editMode->SetContext(*this);
}

void MapContext::SetDrawer(TrackTileDrawer* drawer) {
    drawer_ = drawer;
    if (drawer) drawer->SetContext(*this);
}

const MapScreenGates& MapContext::GatesOf(const MapContext* context) {
    return context ? context->screenGates : MapScreenGates::None();
}

}  // namespace sy
