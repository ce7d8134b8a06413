/*
 * Registers five protection and modifier settings types and reads the two that have fields of
 * their own; the other three use the inherited Read, so their component type alone sets them
 * apart.
 */
#include "trains/data/component_protection_data.h"

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainInvincibilityData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainPreventCrashes);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentDisableSparkBags);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainDisallowCargoCollectionWhenBoosted);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentMaterialOverrideData);

void ComponentTrainInvincibilityData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "canStillHitOtherTrains", canStillHitOtherTrains);
}

void ComponentMaterialOverrideData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // Copied whole and unparsed; without the field the record stays a null JSON value, which its
    // reader has to expect.
    if (r.Has("replacementMaterial")) replacementMaterial = r.json()["replacementMaterial"];
}

}  // namespace sy
