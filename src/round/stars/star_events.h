#pragma once
// StarEvents: what the round's stars raise (each train's star and the star-power bar), one set per round on
// the round's context, so the bar's listeners hear it whenever they start.
#include "engine/event/event.h"

namespace sy {

class Train;
class TrainStar;
class TrainStarObject;

struct StarEvents {
    /// A train's star was placed on it.
    engine::Event<TrainStar&> OnStarAttachedToTrain;
    /// A star was collected into the bar (null: one without an object).
    engine::Event<TrainStarObject*> OnStarCollected;
    engine::Event<Train&> OnStarDroppedFromTrain;
    engine::Event<Train&> OnStarPowerBarResetDueToMiss;
    engine::Event<> OnStarPowerBarResetDueToCrash;
    engine::Event<> OnStarPowerFilled;
};

}  // namespace sy
