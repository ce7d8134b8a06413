/*
 * Finds or makes the looks component on a scene's root objects and asks it for a label's name,
 * falling back to the location's own name when scene, component or function is absent.
 */
#include "worldmap/drawing/map_location_looks.h"

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_roots.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

MapLocationLooks& MapLocationLooks::On(engine::GameObject& root) {
    return engine::GetOrAddComponent<MapLocationLooks>(root);
}

MapLocationLooks* MapLocationLooks::InScene(const engine::Scene& scene) {
    return engine::FindOnSceneRoots<MapLocationLooks>(scene);
}

MapLocationLooks* MapLocationLooks::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? InScene(*scene) : nullptr;
}

std::string MapLocationLooks::NameOf(const engine::Component& inScene, const MapTileLocation& location) {
    return NameOf(Of(inScene), location);
}

std::string MapLocationLooks::NameOf(const MapLocationLooks* looks, const MapTileLocation& location) {
    // The function must be tested before the call because it may be unset; its result is shown as
    // it is, even when empty.
    return looks && looks->displayName ? looks->displayName(location) : location.GetLocationName();
}

}  // namespace sy
