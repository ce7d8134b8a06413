#pragma once
// TrainWarnWrongTrack: warns the player about a moving train that heads for the wrong exit while it can
// still be turned to the right one. From `distanceFromExitWarning` before that exit on, the round runs at
// `gamePaceWhenWarning` (under a pace key of this train's own, so warnings of several trains multiply)
// and a pointing hand drags from the train to just beyond the right exit, again and again, until the
// train is on its way to a right exit, stops, or is past saving. Leaving the train ends the warning.
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "trains/component_base/train_component.h"

namespace engine {
class Prefab;
}  // namespace engine

namespace sy {

class ComponentTrainWarnWrongTrack;
class PointingHand;
class Train;

class TrainWarnWrongTrack : public TrainComponentUpdate {
  public:
    static constexpr const char* PACE_KEY_PREFIX = "TrainWarnWrongTrack_";
    static constexpr float MOVING_SPEED = 0.01f;

    /// What the warning test looks at, gathered from the train.
    struct Situation {
        float speed = 0.0f;
        bool onTargetTrack = false;
        float distanceToExit = 0.0f;
        bool hasBestExit = false;
        bool bestExitIsCurrentExit = false;
        /// A connection can still be laid from the end of the next connection to the best exit.
        bool canReachBestExit = false;
    };

    /// The warning test over a gathered situation; the reach test is only asked for when it matters.
    static bool ShouldWarn(const ComponentTrainWarnWrongTrack& data, const Situation& s);

    std::shared_ptr<ComponentTrainWarnWrongTrack> wrongTrackData;
    bool isWarning = false;
    std::string pacingName;
    /// The train's hand, made at its first hint.
    engine::Ref<PointingHand> handyHint;

    bool CheckIfShouldBeWarning() const;
    void StartWarning();
    void StopWarning();
    void StopHint();
    void DoHint();
    /// Where the hand ends: beyond the best exit's gate, along its track, by `handyHintDistanceFromGate`.
    bool HintTarget(engine::Vector3& to) const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    Train* owner() const;
    void StopHintCoroutine();
    void HandleOnHandyHintFinished();
    /// The hand, made from its template the first time it is wanted; null without one.
    PointingHand* EnsureHand();
    void ReportNoHand() const;

    engine::RoutineHandle hintCorountine_;
    engine::Subscription handFinished_;
    std::shared_ptr<engine::Prefab> handPrefab_;  // until the hand is made
};

}  // namespace sy
