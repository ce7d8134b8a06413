#pragma once
// CrashCounting: the crash-scoring mode of a round whose objective asks the player to crash trains. Each
// collision counts its crash type. The first crash of a count-first type that has a badge is special: the
// badge flies up the screen and the type's special reward is paid. Any other crash of a named type is a
// repeat: the type's name floats up and the repeat reward is paid. Each crashed carriage the animated
// cleaner removes pays the base carriage value. Every reward is multiplied by the current multiplier,
// which rises by one, up to `maxMultiplier`, whenever a special badge reaches the top of the screen.
//
// A component on a scene object of the Game scene; the crash manager enables it for crash-objective
// rounds, so it does nothing until it is first enabled. It neither ends the round nor changes how trains
// crash.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/crash/train_collision_data.h"

namespace engine {
class FieldReader;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class CrashFeedback;

class CrashCounting : public engine::Behaviour {
  public:
    /// The crash types (the values of TrainCrashType), which index every per-type list.
    enum class SpecialCrashEvents {
        HEAD_ON = 0,
        T_BONE = 1,
        SIDESWIPE = 2,
        REAREND = 3,
        DEBRIS = 4,
        NUM_EVENTS = 5
    };
    enum class CrashEventType { NORMAL = 0, SPECIAL = 1 };

    CrashCounting() = default;
    CrashCounting(const CrashCounting&) = delete;

    std::vector<SpecialCrashEvents> onlyCountFirstEvent{
        SpecialCrashEvents::HEAD_ON, SpecialCrashEvents::T_BONE, SpecialCrashEvents::SIDESWIPE,
        SpecialCrashEvents::REAREND, SpecialCrashEvents::DEBRIS};
    /// Localisation keys of the crash types' names; an empty key: the type has no name.
    std::vector<std::string> stringForCrashType;
    std::vector<CrashReward> specialEventReward;
    CrashReward baseCarriageValue;
    CrashReward repeatEventReward;
    int maxMultiplier = 9;
    int currentMultiplier = 1;
    std::vector<int> recordedEvents;
    /// Badge templates (each with a CrashFeedback on its root); an unset entry: the type is never special.
    std::vector<std::shared_ptr<engine::Prefab>> feedbackForCrashType;

    engine::Event<TrainCollisionData, CrashEventType> OnTrainCrashEvent;

    bool HasFeedback(TrainCrashType type) const;
    bool HasCrashName(TrainCrashType type) const;
    /// A new badge of the type over the world position, with the template's particles there; or null.
    CrashFeedback* CreateFeedbackAt(TrainCrashType type, const engine::Vector3& position);

    void TrainCollision_OnTrainCollision(const TrainCollisionData& crashData);
    void CrashedCarriageAnimatedCleaner_OnCarriagePopped(engine::Transform& transform);
    void CrashFeedback_OnFeedbackReachesTop(CrashFeedback& feedback);

    void Start() override;
    void OnDestroy() override;

    /// Authored fields: "onlyCountFirstEvent" (type names or numbers), "stringForCrashType" (keys),
    /// "specialEventReward" ([{currency, value}]), "baseCarriageValue", "repeatEventReward",
    /// "maxMultiplier", "feedbackForCrashType" (resource paths of badge templates; "" for none).
    void Read(const engine::FieldReader& r);

  private:
    void PayAt(const CrashReward& amount, const engine::Vector3& worldPoint) const;

    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
