/*
 * Reads the field that component data has in common, effectControl, and supplies a ProcessData
 * that does nothing.
 */
#include "trains/component_base/train_component_data.h"

#include "trains/component_base/data_fields.h"

namespace sy {

void TrainComponentData::ProcessData(TrainDefinition&, const CSVDataTable&) {}

// An override that does not call this one leaves effectControl at its default.
void TrainComponentData::Read(const engine::FieldReader& r) {
    // Names must match exactly, including case, and an integer equal to a listed member's value
    // works too. A missing key changes nothing and logs nothing, while "sparkbags" is logged and
    // the default stays. A new member of GameEffects has to be added to this list before its name
    // or number is accepted.
    data_fields::ReadEnum(r, "effectControl", effectControl,
                          {{"AlwaysOn", GameEffects::AlwaysOn},
                           {"DestinationFlyingIndicators", GameEffects::DestinationFlyingIndicators},
                           {"GroundScratches", GameEffects::GroundScratches},
                           {"BounceTweens", GameEffects::BounceTweens},
                           {"SparkBags", GameEffects::SparkBags},
                           {"GyroscopeCamera", GameEffects::GyroscopeCamera},
                           {"ReflectionMaterials", GameEffects::ReflectionMaterials},
                           {"TouchDust", GameEffects::TouchDust},
                           {"AnticipationSmokeEffects", GameEffects::AnticipationSmokeEffects},
                           {"AnticipationAnimations", GameEffects::AnticipationAnimations},
                           {"MapCloudParticles", GameEffects::MapCloudParticles},
                           {"MapWaterParticles", GameEffects::MapWaterParticles},
                           {"SixtyFPS", GameEffects::SixtyFPS},
                           {"MapPathHighlights", GameEffects::MapPathHighlights},
                           {"TrainSeeThroughMaterials", GameEffects::TrainSeeThroughMaterials},
                           {"TrainTintingEffects", GameEffects::TrainTintingEffects}});
}

}  // namespace sy
