#include "worldmap/drawing/map_location_looks.h"

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

MapLocationLooks& MapLocationLooks::On(engine::GameObject& root) {
    if (MapLocationLooks* existing = root.GetComponent<MapLocationLooks>()) return *existing;
    return root.AddComponent<MapLocationLooks>();
}

MapLocationLooks* MapLocationLooks::InScene(const engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (MapLocationLooks* found = root ? root->GetComponent<MapLocationLooks>() : nullptr) return found;
    return nullptr;
}

MapLocationLooks* MapLocationLooks::Of(const engine::Component& inScene) {
    const engine::Scene* scene = inScene.gameObject().scene();
    return scene ? InScene(*scene) : nullptr;
}

std::string MapLocationLooks::NameOf(const engine::Component& inScene, const MapTileLocation& location) {
    const MapLocationLooks* looks = Of(inScene);
    return looks && looks->displayName ? looks->displayName(location) : location.GetLocationName();
}

}  // namespace sy
