/*
 * On every update, turns each carriage's collision off while it is on a connection and on again
 * once it has left it.
 */
#include "trains/components/route/train_tunnelling.h"

#include "trains/carriage/carriage.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_route_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainTunnellingComponent);

void TrainTunnellingComponent::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& d) {
    tunnellingData = std::dynamic_pointer_cast<ComponentTunnellingData>(d);
}

void TrainTunnellingComponent::TrainUpdate() {
    const Train* owner = train() ? dynamic_cast<const Train*>(&train()->trainBehaviour()) : nullptr;
    if (!owner) return;
    // The flag is worked out afresh each time, so a value set elsewhere lasts only until the next
    // update.
    for (Carriage* c : owner->carriages())
        if (c) c->collisionEnabled = !c->isOnConnection;
}

}  // namespace sy
