#pragma once
// ObjectiveSystemManager: the one object that runs the city objectives, and the one door through which the
// rest of the game reaches them. It owns a list manager for the global list and one for every city with a
// levelling list, asks the main distributor whether an objective may open, closes objectives whose city
// was disconnected, pushes failed and skipped objectives back, keeps the pending skip purchase, records
// which city objectives were attempted in a round, and tells the game when the open objectives changed.
// It lives for the whole run (a boot singleton); its subscriptions end with it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/time/date_utils_date_time.h"
#include "engine/event/event.h"
#include "objectives/city_objective.h"
#include "worldmap/city_cargo_objective.h"

namespace sy {
class GameStateManager;
class LevelStats;
class MapContext;
class TrainsRound;
class TutorialProgressData;
}  // namespace sy

namespace sy::objectives {

class CustomObjectiveDistributor;
class ObjectiveCatalogue;
class ObjectiveDistributorData;
class ObjectiveListManager;
class ObjectivesList;
struct ObjectiveSeams;

class ObjectiveSystemManager : public SingletonBehaviour<ObjectiveSystemManager> {
  public:
    static constexpr const char* kResourceName = "ObjectiveSystemManager";

    static inline engine::Event<> OnObjectiveListUpdated;
    static inline engine::Event<CityObjective&> OnCityObjectiveMarkedAsSeen;
    static inline engine::Event<ObjectiveSystemManager&> OnObjectiveSystemManagerInitialised;
    static inline engine::Event<CityObjective&> OnObjectiveRemoved;

    /// How many places a failed or skipped objective is pushed back.
    int pushBackFailedObjectives = 2;
    /// The catalogue; loaded from its resource when not set before the first frame.
    std::shared_ptr<const ObjectiveCatalogue> catalogue;

    ObjectiveSystemManager();
    ~ObjectiveSystemManager() override;

    static bool IsInitialised();
    /// What the objectives ask of the modules above them; the game's assembly hands it over before the
    /// first frame, and every objective made from then on (and every one made already) gets it.
    void SetSeams(std::shared_ptr<const ObjectiveSeams> seams);
    const ObjectiveSeams* seams() const { return seams_.get(); }
    /// Builds the list managers and opens the first objectives (also run before the first frame).
    void InitialiseSubManagers();
    bool CheckForNewObjectives();
    bool AreNewObjectivesReady() const;
    bool AreObjectivesFull() const;
    DateTime GetUTCTimeObjectivesWillBeFull() const;
    DateTime GetFutureObjectiveTimeUTC() const;
    std::shared_ptr<const CityLocation> GetFutureObjectiveLocation();
    void PreventOpeningNewObjectives() { openingObjectivesIsBlocked_ = true; }
    bool IsOpeningNewObjectivesBlocked() const { return openingObjectivesIsBlocked_; }
    bool isCheckingForObjectives() const { return isCheckingForObjectives_; }
    void UpdateObjectivesList() { OnObjectiveListUpdated.Invoke(); }
    bool CheckToOpenObjective(const CityObjective& objective);
    void OpenObjectiveInLocation(const CityLocation* location);
    void CheckForDisconnections();
    /// Closes each open city's active objective whose special event is over.
    void CheckForEndedEvents();
    /// Closes every city's active objective and lets the slots fall due now; only while the debug options
    /// are on and the world map exists.
    void DebugRefreshObjectives();
    void CloseObjective(const CityObjective& objective);
    void ClearObjectiveFromList(CityObjective& objective);
    /// The world map the objectives listen to from now on; the map assembly hands each new one over (the
    /// objectives outlive the World scene).
    void JoinMap(MapContext& map);
    /// The round whose trains the objectives listen to from now on; handed over as each round is built,
    /// before anything of the round listens, so the objectives hear the trains first (as they are older).
    void JoinRound(TrainsRound& round);
    /// The round whose results (its statistics' beginning, end and quitting) the objectives hear from now
    /// on; handed over once the round's statistics are made (null: a round without them).
    void JoinRoundResults(LevelStats* results);
    /// The round whose state changes the objectives follow from now on (handed over with its trains).
    void JoinRoundStates(GameStateManager& states);

    ObjectiveDistributorData* distribution() const;
    ObjectiveListManager* globalObjectives() const { return globalObjectives_.get(); }
    ObjectiveListManager* GetObjectiveManagerForLocation(const CityLocation& city) const;
    bool LocationHasRunOutOfObjectives(const CityLocation& city) const;
    CityObjective* GetHighestPriorityHomeCityObjective(const CityLocation& city) const;
    std::shared_ptr<CityObjective> GetFutureObjectiveForLocation(const CityLocation& city) const;
    /// The objective with the id (global list first, then the cities); it is given a progress record
    /// when it has none.
    CityObjective* GetObjectiveByID(int uniqueObjectiveId);
    /// The same lookup without touching the save.
    CityObjective* FindObjectiveByID(int uniqueObjectiveId) const;
    bool HasObjectiveAtLocation(const CityLocation& city, int uniqueId) const;
    std::vector<CityObjective*> ActiveObjectives() const;
    std::vector<std::pair<std::shared_ptr<const CityLocation>, CityObjective*>> GetActiveObjectivesInCities()
        const;
    std::shared_ptr<const ObjectivesList> GetGlobalObjectiveList() const;
    /// The decoration set of the round played for the objective: its home city's levelling list's, when
    /// that list holds it; "None" otherwise.
    std::string GetDecorationForObjective(const CityObjective* objective) const;

    bool HasAttemptedLocationObjective(const CityObjective& objective) const;
    void SetLocationObjectiveAsAttempted(const CityObjective& objective);
    bool ShouldCloseSingleAttemptObjective(const CityObjective& objective) const;
    /// What `city`'s next-round cargo depends on in `objective`, its current home objective.
    CityCargoObjective CargoObjectiveOf(const CityObjective& objective, const CityLocation& city) const;
    bool CheckToCloseSingleAttemptObjective(CityObjective& objective);
    /// Pushes the home city's active objective back; the amount argument is not used.
    void PushBackOpenObjective(CityObjective& objective, int amountToPushBack);
    bool CanSkipObjective(const CityObjective* objective) const;
    void StorePendingSkipPurchase(const CityObjective& objective);
    CityObjective* ConsumePendingSkipPurchase();
    bool HasObjectiveBeenSeen(const CityObjective& objective) const { return objective.HasBeenSeen(); }
    void MarkObjectiveSeen(const CityLocation* location, CityObjective& objective);

    // Custom series, asked in order.
    const std::vector<std::shared_ptr<CustomObjectiveDistributor>>& GetCustomDistributors() const {
        return customObjectiveDistributors_;
    }
    void AddCustomDistributor(std::shared_ptr<CustomObjectiveDistributor> distributor);
    /// Some series has a ready objective at the city.
    bool HasCustomObjectiveAtLocation(const CityLocation& city) const;
    /// The ready custom objective of the highest priority at the city (the earlier one on equal priority).
    std::shared_ptr<CityObjective> GetActiveCustomObjective(const CityLocation& city) const;
    /// Every series makes its objectives available now (the flag is passed on as false).
    void MakeCustomObjectivesAvailableNow(bool watchedAdForSkip);
    /// A series with future objectives shown has one waiting at the city.
    bool HasFutureCustomObjective(const CityLocation& city) const;
    /// The preview of the soonest waiting custom objective at the city, or none.
    std::shared_ptr<CityObjective> GetFutureCustomObjective(const CityLocation& city) const;
    /// The previews, with their times, of the series that show future objectives.
    std::vector<std::pair<std::shared_ptr<CityObjective>, DateTime>> GetFutureCustomObjectivesToBeShown(
        const CityLocation& city) const;
    /// Every series' waiting objective at the city goes elsewhere.
    void MoveFutureCustomObjectiveToAnotherLocation(const CityLocation& city);
    /// The city where the series has its ready or soonest objective, or none.
    std::shared_ptr<const CityLocation> GetActiveOrNextFutureCustomObjectiveLocations(
        CustomObjectiveDistributor& distributor) const;
    /// Those cities for every series, without repeats.
    std::vector<std::shared_ptr<const CityLocation>> GetActiveOrNextFutureCustomObjectiveLocations() const;
    /// The city of the earliest objective of the first running event series; invalid when none.
    MapCoord FindLocationForActiveEvent() const;
    std::shared_ptr<const CityLocation> FindActiveOrFutureLocationForActiveEvent() const;
    void UnlockNextNCustomObjectives(int unitsToReceivePerPurchase);

    void CheckToEnableObjectiveGeneration(const TutorialProgressData& progress);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Subscribe();
    void HandleObjectiveListDidChange();
    void HandleOnGameStateChanged(int previous);
    void HandleOnPlayerProgressionMerged();
    void HandleOnPreLoadGame();
    void FinaliseTutorialObjectives();
    void OpenFirstObjectivesInConnectedCities();
    /// For each series the city of its ready or soonest entry, then the main distribution's next city.
    std::vector<std::shared_ptr<const CityLocation>> OccupiedCities() const;

    std::shared_ptr<const ObjectiveSeams> seams_;
    std::vector<std::shared_ptr<CustomObjectiveDistributor>> customObjectiveDistributors_;
    std::unique_ptr<ObjectiveListManager> globalObjectives_;
    std::vector<std::pair<std::shared_ptr<const CityLocation>, std::unique_ptr<ObjectiveListManager>>>
        cityObjectives_;
    std::vector<engine::Subscription> listSubscriptions_;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription roundStates_;
    engine::Ref<MapContext> map_;
    engine::Ref<TrainsRound> round_;
    engine::Ref<LevelStats> results_;
    bool openingObjectivesIsBlocked_ = false;
    bool isCheckingForObjectives_ = false;
    float sinceLastCheck_ = 0.0f;
};

}  // namespace sy::objectives
