/*
 * Registers the marker component and reads its one field, which stays 1 unless the data sets it.
 */
#include "round/spawning/modify_train_spawning_data.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ModifyTrainSpawningData);

void ModifyTrainSpawningData::Read(const engine::FieldReader& r) {
    r.Read("trainTypesToKeep", trainTypesToKeep);
}

}  // namespace sy
