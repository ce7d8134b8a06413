/*
 * Loads a level's star tuning and brings the star count into its permitted range before Read
 * returns.
 */
#include "round/stars/train_stars_level_data.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrainStarsLevelData);

void TrainStarsLevelData::Read(const engine::FieldReader& r) {
    r.Read("stoppedTimeToLoseStar", stoppedTimeToLoseStar);
    r.Read("numberOfStarsToStepUp", numberOfStarsToStepUp);
    // An authored 7 becomes 5 and a 0 becomes 1. The field is overwritten only after logging, so
    // the message can show the authored value.
    const int clamped = std::clamp(numberOfStarsToStepUp, MIN_STARS_TO_STEP_UP, MAX_STARS_TO_STEP_UP);
    if (clamped != numberOfStarsToStepUp) {
        engine::Log::Error("{0}: field 'numberOfStarsToStepUp': must be {1} to {2}, got {3}; {4} is used",
                           resourcePath, MIN_STARS_TO_STEP_UP, MAX_STARS_TO_STEP_UP, numberOfStarsToStepUp,
                           clamped);
        numberOfStarsToStepUp = clamped;
    }
}

}  // namespace sy
