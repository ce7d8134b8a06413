#pragma once
// MapLocationLooks: what the map's screens above the locations decide about how the locations show: the
// name a label reads (in the language in use) and the star of the special event a city's objective runs
// for. One per map scene, on a root object of the scene; the screens fill it as they wake and empty it as
// they go. A scene without it shows the locations' own names and plain stars.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/component.h"

namespace engine {
class GameObject;
class Mesh;
class Scene;
}  // namespace engine

namespace sy {

class CityLocation;
class MapTileLocation;

class MapLocationLooks : public engine::Behaviour {
  public:
    /// The one on `root` (a root object of its scene), made there when it has none yet.
    static MapLocationLooks& On(engine::GameObject& root);
    /// The one of the scene `inScene` sits in; null when that scene has none.
    static MapLocationLooks* Of(const engine::Component& inScene);
    static MapLocationLooks* InScene(const engine::Scene& scene);
    /// The name the label of `location` shows in the scene of `inScene`: the looks' one, else its own.
    static std::string NameOf(const engine::Component& inScene, const MapTileLocation& location);
    /// The same with the scene's looks already found (null: the location's own name).
    static std::string NameOf(const MapLocationLooks* looks, const MapTileLocation& location);

    /// The name a label shows; unset, the location's own name.
    std::function<std::string(const MapTileLocation&)> displayName;
    /// The star mesh of the special event the city's active objective belongs to; unset or null: plain.
    std::function<std::shared_ptr<const engine::Mesh>(const CityLocation&)> specialEventStarMesh;
};

}  // namespace sy
