#pragma once
// The exit-drag hint shared by the train hints: the hand drags from the train nearest a point toward a
// spot on the track of that train's best exit, a little way in from the exit.
#include "engine/math/types.h"

namespace sy {

class HandyHint;
class ITutorialRound;
class Train;

struct TrainExitDragHint {
    /// Squared distance (2000 world units) beyond which no train counts as near.
    static constexpr float NEAR_SQUARED = 4000000.0f;

    /// The round's train nearest `near`, within NEAR_SQUARED; null for none.
    static Train* FindTrainNear(const ITutorialRound& round, engine::Vector3 near);
    /// The spot `distanceFromExit` world units in from the train's best exit, on that exit's track; false
    /// when the train has no exit.
    static bool ExitSpot(const ITutorialRound& round, const Train& train, float distanceFromExit,
                         engine::Vector3& spot);
    /// The drag gesture from the train nearest `near` to its exit spot; false when there is no such train.
    static bool DoHint(HandyHint& hand, const ITutorialRound& round, engine::Vector3 near,
                       float distanceFromExit);
};

}  // namespace sy
