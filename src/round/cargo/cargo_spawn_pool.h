#pragma once
// CargoSpawnPool: hands out and takes back the cargo pieces that ride on carriages, through the object pool
// on its own object. The template of a piece is chosen by cargo kind and destination from the cargo
// manager's rows. One per Game scene; without one (tools, tests) pieces are plain copies that go for good
// when returned.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"
#include "playerdata/records/other_save_records.h"
#include "track/destinations/destination.h"

namespace engine {
class Prefab;
}

namespace sy {

struct CargoData;
class TrainCargo;

class CargoSpawnPool : public engine::Behaviour {
  public:
    /// Name of the object that holds a piece for a kind without a model.
    static constexpr const char* EMPTY_CARGO_NAME = "empty cargo";

    CargoSpawnPool() = default;
    /// A copy finds its own pool and makes its own empty template.
    CargoSpawnPool(const CargoSpawnPool& other) : Behaviour(other) {}

    /// The scene's pool (cached until it goes), or null.
    static CargoSpawnPool* instance();

    /// A piece of `kind` for the default destination.
    static TrainCargo& StaticCreate(const Cargo& kind);
    static TrainCargo& StaticCreate(const Cargo& kind, const Destination& destination);
    /// Detaches the piece and takes it back.
    static void StaticReturn(TrainCargo& piece);

    /// Spawns the chosen template and returns its piece (one is added when the object has none). A kind
    /// without a model gives an empty piece object, from the pool too.
    TrainCargo& Create(const Cargo& kind, const Destination& destination);
    void Return(TrainCargo& piece);

    /// The kind's template for the destination: the one paired with it, else the row's first; null
    /// without a row or without templates.
    std::shared_ptr<engine::Prefab> GetPrefab(const Cargo& kind, const Destination& destination) const;

    engine::Pool* pool() const { return pool_.Get(); }

    void Awake() override;

  private:
    static TrainCargo& MakeWithoutPool(const Cargo& kind, const Destination& destination);
    /// The object empty pieces are copied from, made at the first.
    const engine::GameObject& EmptyTemplate();

    engine::Ref<engine::Pool> pool_;
    engine::Ref<engine::GameObject> emptyTemplate_;
};

}  // namespace sy
