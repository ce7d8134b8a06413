#pragma once
// CityObjective: the run-time form of one objective: its row, its place in its list, its saved progress
// record and, while it is open, the calculator that measures it. It turns the record's state changes and
// the calculator's reports into events of its own, and pays its reward when it is claimed.
#include <memory>
#include <optional>
#include <string>

#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "objectives/city_objective_data.h"
#include "objectives/objective_progress_record.h"
#include "round/scoring/special_event.h"

namespace engine {
class Mesh;
class Prefab;
class Transform;
}  // namespace engine

namespace sy {
class LevelStats;
class MapContext;
class RewardContainerRow;
class TrainsRound;
}  // namespace sy

namespace sy::objectives {

class ObjectiveCalculator;
struct ObjectiveSeams;

class CityObjective {
  public:
    /// Raised by every objective's state change, before the objective's own OnStateChanged. Its handlers
    /// stop hearing as soon as their subscription ends.
    static inline engine::Event<CityObjective&> StaticOnStateChanged;

    CityObjective(CityObjectiveData data, std::shared_ptr<ObjectiveProgressRecord> progress, int order);
    ~CityObjective();
    CityObjective(const CityObjective&) = delete;
    CityObjective& operator=(const CityObjective&) = delete;

    engine::Event<CityObjective&> OnStateChanged;
    engine::Event<CityObjective&> OnProgressUpdated;

    const CityObjectiveData& data() const { return data_; }
    CityObjectiveData& mutableData() { return data_; }
    int order() const { return order_; }
    const std::shared_ptr<ObjectiveProgressRecord>& progress() const { return progress_; }
    /// Moves the state handler from the old record to the new one (which may be none).
    void SetProgress(std::shared_ptr<ObjectiveProgressRecord> progress);
    ObjectiveCalculator* calculator() const { return calculator_.get(); }

    const CityLocation* homeCity() const { return data_.fromLocation.get(); }

    /// What the objective asks of the modules above the objectives (its maker hands them over); null:
    /// the safe "no" to every question.
    const ObjectiveSeams* seams() const { return seams_.get(); }
    void SetSeams(std::shared_ptr<const ObjectiveSeams> seams) { seams_ = std::move(seams); }
    /// Whether the tutorial at the resource path is completed, as the seams tell; false without them.
    bool TutorialCompleted(const std::string& tutorial) const;

    /// A new calculator, opened: an unopened record moves to in progress.
    void OpenObjective();
    /// Hands the world map to the open calculator (null: none).
    void JoinMap(MapContext* map);
    /// Hands the round's trains to the open calculator (null: none).
    void JoinRound(TrainsRound* round);
    /// Hands the round's statistics to the open calculator (null: none).
    void JoinRoundResults(LevelStats* results);
    /// Closes and drops the calculator.
    void CloseObjective();
    void UpdateProgressAndCloseObjective(std::shared_ptr<ObjectiveProgressRecord> progress);
    void CheckIfComplete();
    /// Gives the reward (at `rewardTx`; a container joins `containers`, or the save's queue without one)
    /// and finalizes; false when not completed or collected already.
    bool ClaimRewards(engine::Transform* rewardTx, RewardContainerRow* containers);
    void FinishObjective(engine::Transform* rewardTx, RewardContainerRow* containers);
    void EnsureTutorialProgress();

    bool IsFinished() const { return progress_ && progress_->hasCollectedReward(); }
    bool IsOpened() const;
    bool HasBeenSeen() const { return progress_ && progress_->get().hasBeenSeen; }
    bool HasReward() const { return data_.reward != nullptr; }
    bool HasRewardWaiting() const {
        return HasReward() && progress_ && progress_->completed() && !progress_->hasCollectedReward();
    }
    std::string GetRewardText() const;
    std::string GetRewardCurrencyImage() const;
    bool IsCustomObjective() const { return data_.isCustomObjective; }
    bool IsScoreObjective() const { return data_.IsScoreObjective(); }
    bool IsHidden() const { return data_.IsHidden(); }
    bool IsDifficultyLocked() const { return data_.levelDataOverride != nullptr; }
    bool CanOverrideLevelDataForLocation(const CityLocation& location) const;
    bool WillObjectivePreventCargoForLocation(const CityLocation& location) const {
        return CanOverrideLevelDataForLocation(location) && !data_.PlayingObjectiveConsumesCargo();
    }

    DateTime availableTime;
    bool canPurchaseRounds = false;
    /// The special event the objective belongs to; it closes when the event ends.
    SpecialEvent::Type specialEvent = SpecialEvent::Type::None;
    SpecialEvent::Type CustomEvent() const { return specialEvent; }
    /// A cargo the home city's next round carries for this objective; none when invalid.
    Cargo customCargo;
    const Cargo& CustomCargo() const { return customCargo; }
    /// The looks of a custom series' coming objective on the map: its bubble's body and countdown colours
    /// and the giver's face (a UI sprite name); unset, the home city's own.
    std::optional<engine::Color> customTextColor;
    std::optional<engine::Color> customBubbleColor;
    std::string customHeadSprite;
    /// The bubble template of a custom series' coming objective (null: the map's own bubble).
    std::shared_ptr<engine::Prefab> customTimerPrefab;
    void SetupAesthetics(std::shared_ptr<engine::Prefab> timerPrefab, std::optional<engine::Color> textColor,
                         std::optional<engine::Color> bubbleColor, std::string headSprite) {
        customTimerPrefab = std::move(timerPrefab);
        customTextColor = textColor;
        customBubbleColor = bubbleColor;
        customHeadSprite = std::move(headSprite);
    }
    /// A custom series' town and name plate for the home city on the map while the objective runs there.
    std::shared_ptr<engine::Mesh> customCityMesh;
    std::shared_ptr<engine::Mesh> customLabelMesh;
    bool HasCustomCityMesh() const { return customCityMesh != nullptr; }
    bool HasCustomLabelMesh() const { return customLabelMesh != nullptr; }
    bool HasCustomAesthetics() const {
        return !customHeadSprite.empty() || customTextColor.has_value() || customBubbleColor.has_value();
    }

    /// "[Objective home.order.TYPE *! [Progress: STATE]]".
    std::string ToString() const;

  private:
    void HandleOnStateChanged();

    CityObjectiveData data_;
    int order_ = 0;
    std::shared_ptr<ObjectiveProgressRecord> progress_;
    std::shared_ptr<const ObjectiveSeams> seams_;
    engine::Subscription progressSubscription_;
    std::unique_ptr<ObjectiveCalculator> calculator_;
    engine::Subscription calculatorSubscription_;
};

}  // namespace sy::objectives
