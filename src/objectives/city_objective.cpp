/*
 * Carries one objective from opening to payout. Opening builds a calculator; the map, the rounds
 * and their results are passed on to it, and its reports leave as OnProgressUpdated. State changes
 * take another path, from the progress record to StaticOnStateChanged and then OnStateChanged. A
 * claim needs a completed record whose reward is not yet collected; it gives the reward, marks the
 * record and asks for one save. While no calculator is held, the passing-on calls do nothing.
 */
#include "objectives/city_objective.h"

#include <fmt/format.h>

#include "economy/shop/reward_item.h"
#include "engine/log/log.h"
#include "objectives/calculators/objective_calculator.h"
#include "objectives/calculators/objective_calculator_factory.h"
#include "objectives/objective_seams.h"
#include "objectives/objective_system_manager.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

CityObjective::CityObjective(CityObjectiveData data, std::shared_ptr<ObjectiveProgressRecord> progress,
                             int order)
    : data_(std::move(data)), order_(order) {
    // Goes through SetProgress() so that the record is watched from the start; no calculator
    // exists until OpenObjective() runs.
    SetProgress(std::move(progress));
}

CityObjective::~CityObjective() {
    CloseObjective();
}

void CityObjective::SetProgress(std::shared_ptr<ObjectiveProgressRecord> progress) {
    // The old subscription ends before the record is swapped, so a late change of the old record
    // can't be reported as this objective's.
    progressSubscription_.Reset();
    progress_ = std::move(progress);
    if (progress_)
        progressSubscription_ =
            progress_->OnStateChanged.Subscribe([this](ObjectiveProgress::State) { HandleOnStateChanged(); });
}

void CityObjective::HandleOnStateChanged() {
    StaticOnStateChanged.Invoke(*this);
    OnStateChanged.Invoke(*this);
}

bool CityObjective::TutorialCompleted(const std::string& tutorial) const {
    return seams_ && seams_->TutorialCompleted(tutorial);
}

bool CityObjective::IsOpened() const {
    return calculator_ && calculator_->IsOpen();
}

void CityObjective::OpenObjective() {
    calculator_ = ObjectiveCalculatorFactory::CreateCalculator(*this);
    // A null calculator leaves the objective unopened: IsOpened() answers false and the tutorial
    // below is not queued.
    if (!calculator_) return;
    calculator_->OpenObjective();
    calculatorSubscription_ =
        calculator_->OnAchievedProgress.Subscribe([this] { OnProgressUpdated.Invoke(*this); });
    // TutorialCompleted() also answers false without seams, so seams_ is tested again before it is
    // used.
    if (data_.HasTutorial() && data_.tutorial.order == TutorialOrder::MAP_PRE_OBJECTIVE &&
        !TutorialCompleted(data_.tutorial.data) && seams_)
        seams_->QueueTutorial(data_.tutorial.data);
}

void CityObjective::JoinMap(MapContext* map) {
    if (calculator_) calculator_->JoinMap(map);
}

void CityObjective::JoinRound(TrainsRound* round) {
    if (calculator_) calculator_->JoinRound(round);
}

void CityObjective::JoinRoundResults(LevelStats* results) {
    if (calculator_) calculator_->JoinRoundResults(results);
}

void CityObjective::CloseObjective() {
    if (!calculator_) return;
    // Closing runs while the subscription still holds, so a last report from the calculator is
    // passed on; the subscription then ends before the calculator is destroyed. A second call
    // finds no calculator and returns.
    calculator_->CloseObjective();
    calculatorSubscription_.Reset();
    calculator_.reset();
}

void CityObjective::UpdateProgressAndCloseObjective(std::shared_ptr<ObjectiveProgressRecord> progress) {
    // The new record is in place first, so whatever reads progress() during the close sees it.
    SetProgress(std::move(progress));
    CloseObjective();
}

void CityObjective::CheckIfComplete() {
    if (calculator_) calculator_->CheckIfComplete();
}

bool CityObjective::ClaimRewards(engine::Transform* rewardTx, RewardContainerRow* containers) {
    // The same test as in FinishObjective(), made here so that an early or repeated claim gives a
    // quiet false and not a logged error.
    if (!progress_ || !progress_->completed() || progress_->hasCollectedReward()) return false;
    FinishObjective(rewardTx, containers);
    return true;
}

void CityObjective::FinishObjective(engine::Transform* rewardTx, RewardContainerRow* containers) {
    if (!progress_ || !progress_->completed() || progress_->hasCollectedReward()) {
        engine::Log::Error("Called FinishObjective() on an objective that is not ready to be finished.");
        return;
    }
    // The reward and the finalized state reach the save together in the one save asked for below.
    if (data_.reward) data_.reward->GiveItemToPlayer(rewardTx, containers);
    // Copies: the state handlers may close this objective and drop what the row holds.
    const CityObjectiveData row = data_;
    progress_->MarkRewardCollected();
    if (row.HasTutorial() && row.tutorial.order == TutorialOrder::MAP_POST_REWARD && seams_)
        seams_->QueueTutorial(row.tutorial.data);
    EnsureTutorialProgress();
    ObjectiveSeams::RequestSave(SavePriority::PRIORITY_IMMEDIATE);
}

// Catches up a completed objective whose tutorial still counts as open. Without seams a set
// tutorial counts as open too, but then only the warning is logged.
void CityObjective::EnsureTutorialProgress() {
    if (!progress_ || !progress_->completed()) return;
    if (data_.HasTutorial() && !TutorialCompleted(data_.tutorial.data)) {
        engine::Log::Warning("{0} is not marked as complete. setting all flags now", data_.tutorial.data);
        if (seams_) seams_->MarkTutorialFinished(data_.tutorial.data);
    }
}

std::string CityObjective::GetRewardText() const {
    return data_.reward ? data_.reward->GetRewardDescription() : std::string();
}

std::string CityObjective::GetRewardCurrencyImage() const {
    return data_.reward ? data_.reward->GetRewardIcon() : std::string();
}

bool CityObjective::CanOverrideLevelDataForLocation(const CityLocation& location) const {
    if (ObjectiveSystemManager* system = ObjectiveSystemManager::instance()) {
        if (data_.isSingleAttemptObjective && system->HasAttemptedLocationObjective(*this)) return false;
    }
    if (!progress_ || !progress_->inProgress()) return false;
    // Compared by address: an equal copy of the home city does not match.
    if (data_.fromLocation.get() != &location) return false;
    return data_.levelDataOverride != nullptr;
}

std::string CityObjective::ToString() const {
    return fmt::format("[Objective {0}.{1}.{2} {3} {4}]", data_.HomeName(), order_, Name(data_.objective),
                       IsCustomObjective() ? "*!" : "", progress_ ? progress_->ToString() : std::string());
}

}  // namespace sy::objectives
