/*
 * Fills the tint settings for three registered types through a single Read: the on-attach and
 * impatient kinds derive from ComponentTrainColourTintingData and inherit it, so a field added or
 * renamed here changes the authored form of all three.
 */
#include "trains/data/component_tint_data.h"

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainColourTintingData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTintTrainOnAttachData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainImpatientColourTintData);

void ComponentTrainColourTintingData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "priority", priority);
    data_fields::Read(r, "timeToCycleGradient", timeToCycleGradient);
    data_fields::ReadEnum(r, "blendMode", blendMode,
                          {{"Additive", BlendMode::Additive}, {"Multiplicative", BlendMode::Multiplicative}});
    data_fields::Read(r, "tintGradient", tintGradient);
}

}  // namespace sy
