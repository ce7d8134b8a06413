/*
 * Loads the settings of three crash-related components. Each Read lets the base class read its
 * share first and then fills its own members by key.
 */
#include "trains/data/component_crash_data.h"

#include "engine/math/json.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentCollisionData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainCollisionListenerData);
SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentTrainCrashForces);

void ComponentCollisionData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "activateOnCollision", activateOnCollision);
    data_fields::Read(r, "boostToActivate", boostToActivate);
    // Copied as raw JSON and not interpreted here, so a malformed amount shows up only where it is
    // used. The Has test comes first because operator[] on a const JSON object must not be given a
    // missing key.
    if (r.Has("costToActivate")) costToActivate = r.json()["costToActivate"];
    data_fields::Read(r, "boostToPreventGameEndingCrash", boostToPreventGameEndingCrash);
}

void ComponentTrainCollisionListenerData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "radiusMultiply", radiusMultiply);
    data_fields::Read(r, "lengthMultiply", lengthMultiply);
}

void ComponentTrainCrashForces::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "jointBreakForce", jointBreakForce);
    data_fields::Read(r, "jointBreakTorque", jointBreakTorque);
    // The key must be spelled exactly as in the data; renaming it here alone would leave the
    // authored values unread.
    data_fields::Read(r, "cariageVelocityMod", cariageVelocityMod);
    data_fields::Read(r, "groundEffectParticle", groundEffectParticle);
    data_fields::Read(r, "minTimeBetweenGroundEffects", minTimeBetweenGroundEffects);
    data_fields::Read(r, "groundEffectParticleOffset", groundEffectParticleOffset);
}

}  // namespace sy
