#pragma once
// ObjectiveDistributorData: decides over real (UTC) time how many cities may hold an open objective and
// which. Its slots live in the save ("objSaveData"); a city's list may open an objective only while a slot
// lies at that city. New slots open at randomised intervals (faster or slower by a curve over the slots
// opened that local day), up to a maximum and never more than the connected cities; once the fill time has
// passed, every missing slot opens at once. A slot is freed when its objective closes.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/containers/ranges.h"
#include "core/time/date_utils_date_time.h"
#include "engine/assets/data_asset.h"
#include "engine/math/animation_curve.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "playerdata/records/objective_save_records.h"

namespace sy {
class CityLocation;
class MapCityData;
}  // namespace sy

namespace sy::objectives {

class CityObjective;
struct CityObjectiveData;

class ObjectiveDistributorData : public engine::DataAsset {
  public:
    struct ObjectiveGenerationData {
        int maxObjectivesActive = 3;
        FloatRange minutesBetweenNewObjective{5.0f, 110.0f};
        engine::AnimationCurve dailyObjectiveTimeMultiplier =
            engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    };
    using SaveData = ObjectiveDistributorSaveData;

    int fillAllObjectivesNMinutesAfterBecomingActive = 120;
    bool onlySkipFinishAttemptedObjectives = false;
    ObjectiveGenerationData normalGenerationData;
    /// When this A/B group test is enabled for the player, abTestGenerationData is the tuning in use.
    ABGroupTest groupForSpecialData;
    ObjectiveGenerationData abTestGenerationData{3, FloatRange{5.0f, 40.0f},
                                                 engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 1.0f)};

    void Read(const engine::FieldReader& r) override;

    /// Where the cities come from, and whether a city has a levelling list and whether it has run out of
    /// objectives (both answered by the objective system).
    std::shared_ptr<const MapCityData> cities;
    std::function<bool(const CityLocation&)> hasLevellingList;
    std::function<bool(const CityLocation&)> hasRunOutOfObjectives;
    /// Cities the custom series hold, appended last to the preview's choice.
    std::function<std::vector<std::shared_ptr<const CityLocation>>()> customSeriesCities;

    /// The save's record; null without a save.
    static SaveData* saveData();
    /// The tuning in use: chosen by the A/B test the first time it is needed, then kept while the asset is
    /// loaded.
    const ObjectiveGenerationData& ActiveData() const;
    int maxObjectivesActive() const { return ActiveData().maxObjectivesActive; }
    FloatRange GetMinutesBetweenNewObjectives(int numObjectivesToday) const;

    bool AreObjectivesFull() const;
    bool AreNewObjectivesReady() const;
    bool EnableObjectiveGeneration();
    void SpawnNewObjectivesNow(int numberOfObjectives);
    void ClampObjectiveGenerationTime();
    bool CheckToOpenObjective(const CityObjectiveData& objective);
    void EnsureObjectiveIsAvailableIn(const CityLocation& location);
    std::vector<LocationObjective>& GetLatestLocationsThatShouldHaveObjectives(DateTime now);
    void RemoveObjective(const CityObjective& objective);
    void RemoveObjectiveAtLocation(const CityLocation& location);
    void SetLocationObjectiveAsAttempted(const CityObjective& objective);
    bool HasAttemptedLocationObjective(const CityObjective& objective) const;
    const std::vector<std::shared_ptr<const CityLocation>>& GetActiveOpenLocations();
    /// The previewed city of the next slot, or null. It may change the save: it chooses the preview when
    /// none is stored and clears it once a slot exists.
    std::shared_ptr<const CityLocation> GetNextObjectiveLocation();
    MapCoord GetNextMapCoordForObjectives() const;
    SaveData& GetValidSaveData();
    std::vector<std::shared_ptr<const CityLocation>> GetRandomConnectedCities(const SaveData& data) const;
    static bool CityHasObjectiveOpen(const CityLocation& city, const std::vector<LocationObjective>& slots);
    bool IsValidLocation(MapCoord coord) const;
    int GetNumberOfNewObjectivesToOpen(SaveData& data, DateTime now, int slotsAvailable) const;
    std::shared_ptr<const CityLocation> GetNextLocation(
        SaveData& data, std::vector<std::shared_ptr<const CityLocation>>& options) const;
    DateTime CalculateTimeToBeFull(const SaveData& data) const;

    /// Slots opened on the local calendar day of `utc` (a different year is a different day).
    static int GetNumObjectivesOpenedToday(const SaveData& data, DateTime utc);
    static void RecordObjectivesOpened(SaveData& data, int opened);
    /// After a merge: drops slots and the preview at cities that are not connected.
    void HandlePostMerged(SaveData& data) const;
    /// "never": 1 January 2222.
    static DateTime Never();

  private:
    std::shared_ptr<const CityLocation> CityAt(MapCoord coord) const;
    std::vector<std::shared_ptr<const CityLocation>> citiesListCache_;
    mutable std::optional<bool> usesABTestData_;  // chosen on first use
};

}  // namespace sy::objectives
