/*
 * Keeps the boost settings given at attachment; data of any other type leaves the pointer null.
 */
#include "trains/components/train_boost_on_connection.h"

#include "trains/data/component_misc_data.h"
#include "trains/train_component_types.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainBoostOnConnection);

void TrainBoostOnConnection::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentBoostOnConnectionData>(d);
}

}  // namespace sy
