#pragma once
// TrainCollisionData: the record of one crash as the train hands it on (to its crash event and to the
// crash manager).
#include <vector>

#include "engine/math/types.h"

namespace sy {

class Carriage;
class Train;

/// How two trains met.
enum class TrainCrashType { HEAD_ON = 0, T_BONE = 1, SIDESWIPE = 2, REAREND = 3, DEBRIS = 4 };

struct TrainCollisionData {
    Train* train = nullptr;
    Carriage* carriage = nullptr;
    float power = 0.0f;
    Train* otherTrain = nullptr;
    Carriage* otherCarriage = nullptr;
    float otherPower = 0.0f;
    engine::Vector3 collisionPoint{0.0f};
    float upwardsModifier = 0.0f;
    TrainCrashType trainCrashType = TrainCrashType::HEAD_ON;
    std::vector<Train*> trainsDestroyedInCrash;
};

}  // namespace sy
