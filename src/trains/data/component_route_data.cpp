/*
 * Registers six exit and gate settings types and fills the four that have fields, each after the
 * base class's Read. The watcher differs from the rest in that it can hold a second component's
 * data, read from a record nested in its own.
 */
#include "trains/data/component_route_data.h"

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentExitOverride);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentSpeedOnClearExitData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainWatcherData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainPreventStoppingWhenNoValidPathData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainStoppingData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTunnellingData);

void ComponentExitOverride::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // Stored as "overrideType": "type" names the record's own class.
    data_fields::ReadEnum(r, "overrideType", type,
                          {{"ANY", Type::ANY}, {"SPECIFIC_TRACK", Type::SPECIFIC_TRACK}});
    // Read whatever the type is, so a destination can be present beside ANY; code using this data
    // has to look at type first.
    data_fields::Read(r, "specificDestination", specificDestination);
}

void ComponentSpeedOnClearExitData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "speedMultiplier", speedMultiplier);
    data_fields::Read(r, "checkForClearPath", checkForClearPath);
    data_fields::Read(r, "onlyAfterConnection", onlyAfterConnection);
}

void ComponentTrainWatcherData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    // The nested record comes back as a shared base-class pointer and is assigned unconditionally,
    // so a null result replaces whatever was held before.
    flyingIndicators = TrainComponentDataTypes::ReadOptional(r, "flyingIndicators");
    data_fields::Read(r, "lockUsingBreadcrumbs", lockUsingBreadcrumbs);
    data_fields::Read(r, "reopenGatesAfterCrash", reopenGatesAfterCrash);
    data_fields::Read(r, "reopenEntryGateDelay", reopenEntryGateDelay);
}

void ComponentTrainStoppingData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "canBeStopped", canBeStopped);
    data_fields::Read(r, "forceStartMovingTrains", forceStartMovingTrains);
}

}  // namespace sy
