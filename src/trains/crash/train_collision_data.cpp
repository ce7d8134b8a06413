/*
 * Builds the crash record and answers the questions asked of it afterwards. The constructor fixes
 * the lift, the crash type and both trains at the moment of contact; later queries combine these
 * with the trains' definitions. Carriages and trains are held as Refs that can turn null, so the
 * queries check them before use, while the component pointers are followed only during
 * construction.
 */
#include "trains/crash/train_collision_data.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/train_definition.h"

namespace sy {

namespace {

Train* TrainOf(const TrainCollision* c) {
    return c ? c->OwnTrain() : nullptr;
}

std::string Name(const Train* t) {
    return t ? t->ToString() : "null";
}

std::string Name(const Carriage* c) {
    return c ? c->gameObject().name : "null";
}

}  // namespace

const char* ToString(TrainCrashType type) {
    switch (type) {
        case TrainCrashType::HEAD_ON:
            return "HEAD_ON";
        case TrainCrashType::T_BONE:
            return "T_BONE";
        case TrainCrashType::SIDESWIPE:
            return "SIDESWIPE";
        case TrainCrashType::REAREND:
            return "REAREND";
        case TrainCrashType::DEBRIS:
            return "DEBRIS";
    }
    return "?";
}

TrainCollisionData::TrainCollisionData(TrainCollision* tc, Carriage* c, float p, TrainCollision* otc,
                                       Carriage* oc, float op, const engine::Vector3& point)
    : trainCollision(tc),
      carriage(c),
      power(p),
      otherTrainCollision(otc),
      otherCarriage(oc),
      otherPower(op),
      collisionPoint(point),
      upwardsModifier(p * op),
      trainCrashType(DetermineCrashType(c, oc)),
      train(TrainOf(tc)),
      otherTrain(TrainOf(otc)) {}

TrainCrashType TrainCollisionData::DetermineCrashType(const Carriage* carriage, const Carriage* other) {
    if (!other || !other->train() || !carriage) return TrainCrashType::DEBRIS;
    const engine::Vector3 right = carriage->transform().right();
    const float d = glm::dot(right, other->transform().right());
    // The dot is -1 for opposite headings, 0 at a right angle and 1 for the same heading. The
    // limits are exclusive, so exactly -0.5 already counts as T_BONE.
    if (d < HEAD_ON_DOT) return TrainCrashType::HEAD_ON;
    if (d < T_BONE_DOT) return TrainCrashType::T_BONE;
    const engine::Vector3 offset = other->transform().position() - carriage->transform().position();
    const float distance = glm::length(offset);
    // A value of 1 means the other carriage is dead ahead. For a train heading along x, an offset
    // of (10, 0, 0) gives 1 and is REAREND if that is the last carriage; (10, 0, 10) gives about
    // 0.71 and is SIDESWIPE, as is a distance of zero.
    const float ahead = distance > 0.0f ? glm::dot(right, offset / distance) : 0.0f;
    if (ahead > REAREND_DOT && other->IsBackCarriage()) return TrainCrashType::REAREND;
    return TrainCrashType::SIDESWIPE;
}

// Reads the trains as they are now: a listed train whose Ref has turned null no longer counts.
bool TrainCollisionData::IsGameEnding() const {
    return std::any_of(
        trainsDestroyedInCrash.begin(), trainsDestroyedInCrash.end(),
        [](const engine::Ref<Train>& t) { return t && t->definition && t->definition->IsGameEndingCrash(); });
}

// Multipliers of 2 and 4 give 3. Another train without a definition still takes part as 0, so 2
// becomes 1; with no other train the 2 stays whole.
float TrainCollisionData::GetBaseExplosionMultiplier() const {
    const float own = train && train->definition ? train->definition->explosiveMultiplier : 0.0f;
    if (!otherTrain) return own;
    const float other = otherTrain->definition ? otherTrain->definition->explosiveMultiplier : 0.0f;
    return (own + other) / 2.0f;
}

// Values of 2 and 4 with powers 1 and 0.25 give max(2, 1) = 2, so a strong charge counts for
// little on a side that wasn't heading at the other.
float TrainCollisionData::GetDirectionalExplosiveMultiplier() const {
    const float own =
        (train && train->definition ? train->definition->directionalExplosiveMultiplier : 0.0f) * power;
    if (!otherTrain) return own;
    const float other =
        (otherTrain->definition ? otherTrain->definition->directionalExplosiveMultiplier : 0.0f) * otherPower;
    return std::max(own, other);
}

std::string TrainCollisionData::ToString() const {
    std::string dead;
    for (std::size_t i = 0; i < trainsDestroyedInCrash.size(); ++i) {
        if (i > 0) dead += ", ";
        dead += Name(trainsDestroyedInCrash[i].Get());
    }
    const auto point = fmt::format("({0}, {1}, {2})", collisionPoint.x, collisionPoint.y, collisionPoint.z);
    // The component pointers are only tested for null here, since a crashed train may have freed
    // its component by the time the record is printed.
    return fmt::format(
        "[TrainCollisionData: train={0}, trainCollision={1}, carriage={2}, power={3}, otherTrain={4}, "
        "otherTrainCollision={5}, otherCarriage={6}, otherPower={7}, collisionPoint={8}, "
        "upwardsModifier={9}, ded={10}]",
        Name(train.Get()), trainCollision ? "TrainCollision" : "null", Name(carriage.Get()), power,
        Name(otherTrain.Get()), otherTrainCollision ? "TrainCollision" : "null", Name(otherCarriage.Get()),
        otherPower, point, upwardsModifier, "[" + dead + "]");
}

}  // namespace sy
