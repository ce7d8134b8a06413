#pragma once
// ObjectiveListManager: runs one objectives list (the global list or one city's levelling list). It binds
// the rows to their saved progress, keeps at most one objective active, chooses the next one (in list
// order, failed objectives pushed back, a ready custom objective first), opens it when the objective
// system lets it, closes it when its reward is collected or the system closes it, and tells its owner
// whenever its objectives changed.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "objectives/city_objective.h"
#include "objectives/objective_progress_record.h"

namespace sy::objectives {

class ObjectivesList;
struct ObjectiveSeams;

class ObjectiveListManager {
  public:
    /// The save's progress map of the list of `city` (the global map for none).
    static ObjectiveProgressMapSource GetObjectiveProgressData(std::shared_ptr<const CityLocation> city);

    /// `seams` go to every objective of the list (none: they ask nothing above the objectives).
    ObjectiveListManager(std::shared_ptr<const ObjectivesList> list,
                         std::shared_ptr<const CityLocation> location,
                         std::shared_ptr<const ObjectiveSeams> seams = {});
    ~ObjectiveListManager();
    ObjectiveListManager(const ObjectiveListManager&) = delete;
    ObjectiveListManager& operator=(const ObjectiveListManager&) = delete;

    engine::Event<ObjectiveListManager&> OnObjectiveListDidChange;

    const std::shared_ptr<const CityLocation>& location() const { return location_; }
    const std::shared_ptr<const ObjectivesList>& list() const { return list_; }
    /// Hands `seams` to the list's objectives, those made from now on too.
    void SetSeams(std::shared_ptr<const ObjectiveSeams> seams);
    CityObjective* activeObjective() const { return active_.get(); }
    const std::vector<std::shared_ptr<CityObjective>>& objectives() const { return objectives_; }
    ObjectiveProgressStore& progressData() { return *progress_; }
    bool hasRewardWaiting() const { return active_ && active_->HasRewardWaiting(); }
    const std::vector<int>& connectionObjectiveIndicies() const { return connectionObjectiveIndicies_; }
    bool onlyShowLocationsObjectivesWhenConnected() const { return onlyShowWhenConnected_; }

    /// The objective that should be open now; null when none.
    std::shared_ptr<CityObjective> GetNextObjective() const;
    std::shared_ptr<CityObjective> GetCurrentOrNextObjective() const;
    bool OpenNewObjectives();
    bool CheckForNewObjectives();
    void DoOnObjectiveListDidChange();
    void SetActiveObjective(std::shared_ptr<CityObjective> objective);
    /// The world map the objectives listen to from now on (null: none).
    void JoinMap(MapContext* map);
    /// The round whose trains the objectives listen to from now on (null: none).
    void JoinRound(TrainsRound* round);
    /// The round whose results (its statistics) the objectives hear from now on (null: none).
    void JoinRoundResults(LevelStats* results);
    void CloseObjective();
    void CloseObjective(const CityObjective& objective);
    /// The objective with the id; it is given a progress record when it has none (a change of the save:
    /// callers that only look use GetObjectiveById).
    CityObjective* GetObjectiveByID(int uniqueObjectiveId);
    CityObjective* GetObjectiveById(int uniqueId) const;
    bool HasObjectiveID(int uniqueId) const { return GetObjectiveById(uniqueId) != nullptr; }
    void EnsureObjectiveProgressIsSet(CityObjective& objective);
    bool HasFutureObjectives() const;
    /// Rebinds every objective to the save's current map (after a merge).
    void ReloadSaveData();

    static bool IsEligible(const CityObjective& objective) {
        return !objective.IsFinished() && !objective.IsHidden();
    }
    static bool AreLastXObjectivesComplete(const ObjectiveProgressStore& progress,
                                           const std::vector<std::shared_ptr<CityObjective>>& list, int x);
    static int GetLastObjectiveIndexOfType(const std::vector<std::shared_ptr<CityObjective>>& list,
                                           ObjectiveType type);

  private:
    void CreateObjectiveList();
    void CheckIfAllObjectivesAreCompleteAndResetToAfterTheLastThreeStarObjective();
    void HandleOnStateChanged(CityObjective& objective);

    std::shared_ptr<const ObjectivesList> list_;
    std::shared_ptr<const CityLocation> location_;
    std::shared_ptr<const ObjectiveSeams> seams_;
    std::unique_ptr<ObjectiveProgressStore> progress_;
    std::vector<std::shared_ptr<CityObjective>> objectives_;
    std::shared_ptr<CityObjective> active_;
    engine::Subscription activeSubscription_;
    engine::Ref<MapContext> map_;
    engine::Ref<TrainsRound> round_;
    engine::Ref<LevelStats> results_;
    std::vector<int> connectionObjectiveIndicies_;
    bool onlyShowWhenConnected_ = true;
};

}  // namespace sy::objectives
