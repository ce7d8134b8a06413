#include "trains/components/driving/train_stoppability.h"

#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_route_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainStoppability);

void TrainStoppability::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainStoppingData>(d);
    engine = host.engine();
    if (!engine || !data) return;
    if (!data->canBeStopped) {
        engine->DisallowStopping();
        disallowedStopping_ = true;
    }
    if (data->forceStartMovingTrains) engine->StartEngine();
}

void TrainStoppability::CleanUp() {
    // The engine may have gone first when the whole train goes; only a live one is given its count back.
    if (disallowedStopping_ && engine && train() && train()->engine() == engine) engine->ReAllowStopping();
    disallowedStopping_ = false;
    engine = nullptr;
}

}  // namespace sy
