#pragma once
// WorldMapFactories: puts the factory catalogue's factories on the World scene's map. When the scene starts
// (after the map's view has made the registry and its cities) it stands a factory object on each
// catalogued cell that is on the board, with its building and its waiting cargo stacks, adds it to the
// registry, and makes the shipment controller and the route trains' keeper when the scene has none.
//
// Authored fields: "catalogue" (the factory catalogue's resource path); "newCargoStackParticles" (a
// template's resource path: the puff at a stack whose route's cargo starts to show); "reselectWhenFull"
// (names of factories that call the player back while one of their stacks is full, so the early game
// teaches clearing them).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
}

namespace sy {

class MapContext;
class MapLocationFactory;
class ShipmentController;

class WorldMapFactories : public engine::Behaviour {
  public:
    std::string catalogue = "shipments/FactoryCatalogue";
    std::shared_ptr<engine::Prefab> newCargoStackParticles;
    std::vector<std::string> reselectWhenFull;
    void Read(const engine::FieldReader& r);

    /// The factory's building, stacks and name plate, on its object; the plate counts the routes of
    /// `shipments`.
    static void BuildFactoryLooks(MapLocationFactory& factory,
                                  engine::Ref<ShipmentController> shipments = {});
    /// The map the factories placed from now on join (their focus, tutorials and camera blocks).
    void JoinMap(MapContext& map);

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceFactories();
    engine::Ref<MapContext> map_;
    bool placed_ = false;
    int waitedFrames_ = 0;
};

}  // namespace sy
