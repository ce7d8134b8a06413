/*
 * Registers the component and keeps its settings when the data has the expected type; with other
 * data the pointer is null.
 */
#include "trains/components/driving/train_boost_on_connection.h"

#include "trains/component_base/train_component_types.h"
#include "trains/data/component_misc_data.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainBoostOnConnection);

void TrainBoostOnConnection::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentBoostOnConnectionData>(d);
}

}  // namespace sy
