#pragma once
// TrainCollisionData: the record of one crash as the collision hands it on (to its collision event, the
// trains' crash events and the crash manager): who caused it with which carriage, how squarely each side
// was heading at the other, where it happened, what kind of crash it was and which trains die in it.
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace sy {

class Carriage;
class Train;
class TrainCollision;

/// How two trains met.
enum class TrainCrashType { HEAD_ON = 0, T_BONE = 1, SIDESWIPE = 2, REAREND = 3, DEBRIS = 4 };

const char* ToString(TrainCrashType type);

struct TrainCollisionData {
    // Below this dot of the two directions of travel the trains met nose to nose; below the second
    // they met at an angle; running the same way, above the third straight at a last carriage.
    static constexpr float HEAD_ON_DOT = -0.5f;
    static constexpr float T_BONE_DOT = 0.333f;
    static constexpr float REAREND_DOT = 0.9f;

    TrainCollision* trainCollision = nullptr;
    engine::Ref<Carriage> carriage;
    float power = 0.0f;
    TrainCollision* otherTrainCollision = nullptr;
    engine::Ref<Carriage> otherCarriage;
    float otherPower = 0.0f;
    engine::Vector3 collisionPoint{0.0f};
    float upwardsModifier = 0.0f;
    TrainCrashType trainCrashType = TrainCrashType::HEAD_ON;
    /// The trains that die in this crash; empty (never listed) for forced crashes.
    std::vector<engine::Ref<Train>> trainsDestroyedInCrash;
    // The trains of the two components, kept as the record is made (a record may be made by hand for
    // a train without a collision component).
    engine::Ref<Train> train;
    engine::Ref<Train> otherTrain;

    TrainCollisionData() = default;
    /// Sets `upwardsModifier` to power × otherPower and classifies the crash from `carriage`'s view.
    TrainCollisionData(TrainCollision* trainCollision, Carriage* carriage, float power,
                       TrainCollision* otherTrainCollision, Carriage* otherCarriage, float otherPower,
                       const engine::Vector3& collisionPoint);

    /// DEBRIS without another train's carriage; else by the dot of the two directions of travel.
    static TrainCrashType DetermineCrashType(const Carriage* carriage, const Carriage* otherCarriage);

    /// Some listed dying train has a game-ending definition (a forced crash lists none).
    bool IsGameEnding() const;
    engine::Vector3 GetCollisionMidpoint() const { return collisionPoint; }
    /// The causing train's explosive multiplier, or the mean of both trains' values.
    float GetBaseExplosionMultiplier() const;
    /// The larger of each side's directional multiplier times its power.
    float GetDirectionalExplosiveMultiplier() const;
    float GetExplosionMultiplier() const {
        return GetBaseExplosionMultiplier() + GetDirectionalExplosiveMultiplier();
    }
    std::string ToString() const;
};

}  // namespace sy
