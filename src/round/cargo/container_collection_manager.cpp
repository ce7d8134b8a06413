/*
 * Keeps the list of cargo kinds that count as reward containers and passes collected containers on
 * to their round. The list is read from authored data and reaches the round through the small
 * kinds_ adapter. Collecting is static and finds the round from the container itself, so it needs
 * no manager.
 */
#include "round/cargo/container_collection_manager.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/container_cargo_object.h"
#include "trains/carriage/carriage.h"

namespace sy {

SY_REGISTER_COMPONENT(ContainerCollectionManager);

ContainerCollectionManager* ContainerCollectionManager::instance() {
    // Searches on each call; keep the result where it is needed often.
    return engine::FindObjectOfType<ContainerCollectionManager>();
}

bool ContainerCollectionManager::IsContainerCargo(const Cargo& kind) const {
    return std::find(acceptableContainerCargoTypes.begin(), acceptableContainerCargoTypes.end(), kind) !=
           acceptableContainerCargoTypes.end();
}

void ContainerCollectionManager::CollectContainer(ContainerCargoObject& container) {
    RoundContext* round = RoundContext::Of(container);
    if (!round) return;
    engine::Event<ContainerCargoObject&>& collected = round->cargo().OnContainerCargoCollected;
    if (collected.HasSubscribers()) collected.Invoke(container);
}

void ContainerCollectionManager::SetRound(RoundContext& round) {
    // kinds_ is a member that refers back to this object, so the round's pointer is good only
    // while this manager lives.
    round.SetContainerKinds(&kinds_, *this);
}

void ContainerCollectionManager::Read(const engine::FieldReader& r) {
    // A missing key leaves the list empty, and no kind then counts as a container.
    acceptableContainerCargoTypes.clear();
    for (const std::string& key : r.Get<std::vector<std::string>>("acceptableContainerCargoTypes", {}))
        acceptableContainerCargoTypes.push_back(cargo::Make(key));
}

}  // namespace sy
