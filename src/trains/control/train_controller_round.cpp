/*
 * Supplies one shared default settings object, built on the first call.
 */
#include "trains/control/train_controller_round.h"

namespace sy {

const TrainControllerSettings& ITrainControllerRound::DefaultSettings() {
    static const TrainControllerSettings defaults;  // read-only
    return defaults;
}

}  // namespace sy
