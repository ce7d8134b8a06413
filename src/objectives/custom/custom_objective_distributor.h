#pragma once
// CustomObjectiveDistributor: runs one series of custom objectives, one city at a time. It draws its
// objectives in order from its list, chooses the city of the next one (cities the player can already play
// first for the first objectives, and after too many unplayable ones in a row), times when it becomes
// playable, keeps its entries in the save (customObjSaveData, under the asset's name) and builds the
// objective of an entry on demand. A series can wait for a tutorial flag and live only while a special
// event runs; its objectives can be bought early.
//
// The live objective of an entry is not saved: after a restart the first request builds the next row's
// objective with a fresh progress record.
#include <memory>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "engine/assets/data_asset.h"
#include "objectives/city_objective.h"
#include "objectives/custom/custom_objectives_list.h"
#include "playerdata/records/objective_save_records.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "round/scoring/special_event.h"

namespace sy {
class MapCityData;
class TutorialProgressData;
}  // namespace sy

namespace sy::objectives {

struct ObjectiveSeams;

class CustomObjectiveDistributor : public engine::DataAsset {
  public:
    enum class OverridePriority { Low = -1, Medium = 0, High = 1, Important = 2 };
    using SaveData = CustomObjectiveDistributorSaveData;
    using Entry = CustomLocationObjective;

    int maxObjectivesActive = 3;
    std::shared_ptr<CustomObjectivesList> customObjectivesList;
    bool canReUseLastLocation = false;
    bool resetDaily = false;
    TutorialCompleteFlags enableOnTutorial = TutorialCompleteFlags::NONE;
    bool enableOnSpecialEvent = false;
    SpecialEvent::Type specialEvent = SpecialEvent::Type::None;
    bool canPurchaseRounds = false;
    bool ShowFutureObjectives = false;
    OverridePriority overridePriority = OverridePriority::Medium;
    /// Whether the series takes part in the local notification of the next event objective, and that
    /// notification's title and body (localisation keys).
    bool scheduleNotifications = false;
    std::string notificationAction;
    std::string notificationBody;
    /// The map's cities; set by the objective system.
    std::shared_ptr<const MapCityData> cities;
    /// What its objectives ask above the objectives; set by the objective system (none: nothing).
    std::shared_ptr<const ObjectiveSeams> seams;
    /// The cities other series and the main distribution occupy now; set by the objective system.
    std::function<std::vector<std::shared_ptr<const CityLocation>>()> occupiedCities;

    /// The save's record of this series (made empty on first use); none without a save.
    SaveData* saveData() const;

    bool HasEnabledGeneration() const;
    bool HasObjectiveAtLocation(const CityLocation& city) const;
    /// An entry is at the city, its time has passed and the city is connected. An entry whose time came
    /// while its city is not connected is removed and replaced (this query changes the save).
    bool IsObjectiveReady(const CityLocation& city);
    DateTime NextCustomObjectiveTime(MapCoord coord) const;
    DateTime GetEarliestObjectiveTime() const;
    const Entry* GetEarliestAvailableObjective() const;
    /// The live objective of the entry at the city, built when it has none.
    std::shared_ptr<CityObjective> GetCityObjective(const CityLocation& city);
    /// A preview of the waiting entry's objective; nothing is stored.
    std::shared_ptr<CityObjective> CreateFutureObjective(const CityLocation& city) const;
    bool CheckToOpenObjective(const CityObjective& objective) const;
    bool HasAttemptedLocationObjective(const CityObjective& objective);
    bool SetLocationObjectiveAsAttempted(const CityObjective& objective);
    bool RemoveObjectiveAndGenerateNextObjective(const CityObjective& objective);
    bool RemoveObjectiveAndGenerateNextObjective(MapCoord coord);
    void MakeObjectiveAvailableNow(bool watchedAdForSkip, const CityLocation& city);
    void MakeObjectivesAvailableNow(bool watchedAdForSkip);
    void UnlockNextNObjectives(int n);
    /// Starts the series (true) once its tutorial flag is set, or clears it when it may not run.
    bool CheckEnableGeneration(const TutorialProgressData& progress);
    bool CanEnable() const;
    bool CanUseLocation(const CityLocation& city) const;
    void DebugRefreshObjectives();
    /// Two saves' records of a series: every local entry, then the other save's entries at cities not
    /// held yet (one held already only adds its attempted flag); entries at cities `isConnected` denies
    /// are dropped. The counters start over.
    static SaveData Merge(const SaveData& local, const SaveData& server,
                          const std::function<bool(MapCoord)>& isConnected);
    /// Generates the next entry; `didFinishByUserAction` counts the one before as finished.
    void GenerateNextCustomObjective(bool didFinishByUserAction);

    /// Authored: "customObjectivesList" (a path), "maxObjectivesActive", "canReUseLastLocation",
    /// "resetDaily", "enableOnTutorial" (flag names), "enableOnSpecialEvent", "specialEvent" (0 to 4),
    /// "canPurchaseRounds", "ShowFutureObjectives", "overridePriority" (-1 to 2).
    void Read(const engine::FieldReader& r) override;

  private:
    Entry* EntryAt(MapCoord coord) const;
    std::shared_ptr<const CityLocation> CityAt(MapCoord coord) const;
    float GetSecondsToNextUnlock();
    std::shared_ptr<const CityLocation> SelectNextLocation(bool forceConnected);
    std::shared_ptr<const CityLocation> GetRandomNearbyCity(bool forceAccessable);
    bool RemoveObjective(MapCoord coord);
    std::shared_ptr<CityObjective> MakeObjective(CityObjectiveData row, const Entry& entry,
                                                 std::shared_ptr<ObjectiveProgressRecord> progress) const;

    /// The live objectives, by the coordinate of their entry (not saved).
    mutable std::vector<std::pair<MapCoord, std::shared_ptr<CityObjective>>> live_;
};

}  // namespace sy::objectives
