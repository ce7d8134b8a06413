#pragma once
// WorldMapFactories: puts the factory catalogue's factories on the World scene's map. When the scene starts
// (after the map's view has made the registry and its cities) it stands a factory object on each
// catalogued cell that is on the board, with its building and its waiting cargo stacks, adds it to the
// registry, and makes the shipment controller and the route trains' keeper when the scene has none.
//
// Authored fields: "catalogue" (the factory catalogue's resource path).
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy {

class MapLocationFactory;

class WorldMapFactories : public engine::Behaviour {
  public:
    std::string catalogue = "shipments/FactoryCatalogue";
    void Read(const engine::FieldReader& r);

    /// The factory's building and stacks, on its object.
    static void BuildFactoryLooks(MapLocationFactory& factory);

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceFactories();
    bool placed_ = false;
    int waitedFrames_ = 0;
};

}  // namespace sy
