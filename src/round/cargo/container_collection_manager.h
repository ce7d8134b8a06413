#pragma once
// ContainerCollectionManager: the round's list of the cargo kinds that are reward containers, and the event
// on which a container collected at a right exit is handed to the round's container panel. A crash takes
// all the unbanked units of these kinds. One per round scene.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "playerdata/records/other_save_records.h"
#include "round/cargo/cargo_round_stats.h"

namespace engine {
class FieldReader;
}

namespace sy {

class RoundContext;

class ContainerCargoObject;

class ContainerCollectionManager : public engine::Behaviour {
  public:
    ContainerCollectionManager() = default;
    ContainerCollectionManager(const ContainerCollectionManager& other)
        : engine::Behaviour(other), acceptableContainerCargoTypes(other.acceptableContainerCargoTypes) {}

    std::vector<Cargo> acceptableContainerCargoTypes;

    /// The scene's manager, or null.
    static ContainerCollectionManager* instance();

    /// Some listed kind equals `kind`.
    bool IsContainerCargo(const Cargo& kind) const;

    /// Raises the container's round's OnContainerCargoCollected (CargoEvents) when it has subscribers.
    static void CollectContainer(ContainerCargoObject& container);
    void CreatedContainerCargo(ContainerCargoObject&) {}

    /// Authored fields: "acceptableContainerCargoTypes" (noun keys).
    void Read(const engine::FieldReader& r);

    /// Tells the round's crash loss which kinds are containers, while this manager lives.
    void SetRound(RoundContext& round);
    /// This manager's kinds, as the crash loss asks them.
    const CargoContainerKinds& kinds() const { return kinds_; }

  private:
    class Kinds : public CargoContainerKinds {
      public:
        explicit Kinds(const ContainerCollectionManager& owner) : owner_(owner) {}
        bool IsAcceptableContainerCargo(const Cargo& kind) const override {
            return owner_.IsContainerCargo(kind);
        }

      private:
        const ContainerCollectionManager& owner_;
    };
    Kinds kinds_{*this};
};

}  // namespace sy
