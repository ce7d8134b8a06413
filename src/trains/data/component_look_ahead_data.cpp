/*
 * Fills the look-ahead settings from an authored record, base fields first; minDistance is stored
 * unsquared, and minDistanceSq works out the square on each call, so 5 gives 25.
 */
#include "trains/data/component_look_ahead_data.h"

#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentLookAheadData);

void ComponentLookAheadData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "lookAheadPoints", lookAheadPoints);
    data_fields::Read(r, "minDistance", minDistance);
    data_fields::Read(r, "brokenTrackStopDistance", brokenTrackStopDistance);
    data_fields::Read(r, "dontSlowForTrainsInFront", dontSlowForTrainsInFront);
}

}  // namespace sy
