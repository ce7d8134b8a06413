#pragma once
// CityLocation: the data asset of a city (data/cities/<Name>.json, "type": "CityLocation"): its levels in
// order of difficulty, the day length of its rounds and the most that day may be extended to. A round
// launched in the city plays the level the player has chosen there, within the levels unlocked; the
// city's name (its file name) keys its progress record in the save.
//
// Cargo waits at a city to be played in its next rounds (the save keeps the list); while the next one
// has a level of its own ("levelDataForCargoTypes") the city plays that level instead of its own.
//
// A malformed file (no levels, an empty or unknown level, a day length of 0 or less, a cargo level without
// its cargo or level) fails to load with the file and field named.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "playerdata/map_coord.h"
#include "playerdata/records/other_save_records.h"
#include "round/level/level_launch_config.h"
#include "worldmap/cargo_based_level_data.h"
#include "worldmap/city_cargo_objective.h"
#include "worldmap/locations/location_look.h"

namespace sy {

class LevelData;
struct LevelProgress;

class CityLocation : public engine::DataAsset, public LaunchCity {
  public:
    /// Where city files live: "cities/Mons" is data/cities/Mons.json.
    static constexpr const char* FOLDER = "cities/";
    static constexpr float DEFAULT_MAXIMUM_DAY_LENGTH = 120.0f;

    /// The city named `name` from the cities folder; null (logged) when it cannot be loaded.
    static std::shared_ptr<CityLocation> LoadCity(const std::string& name);

    void Read(const engine::FieldReader& r) override;

    // RoundCity / LaunchCity.
    /// The asset's name: the file name of the city.
    std::string name() const override { return engine::Object::name; }
    /// The active level's day when it overrides the day, else the city's default day.
    float daylength(const RoundWorldMap* map) const override;
    float maximumDayLength() const override { return maximumDayLength_; }
    std::shared_ptr<const LevelData> activeLevelData() const override;
    std::shared_ptr<SpawnData> activeSpawnData() const override;
    /// The set named by "weatherPrefabSet", loaded on first use (a missing one is logged once).
    std::shared_ptr<const RoundWeatherSet> weatherPrefabSet() const override;

    // Levels, numbered from 0.
    /// The number of levels less one.
    int MaxLevel() const { return static_cast<int>(levelDataPerScoreMilestone.size()) - 1; }
    int levelCount() const override { return static_cast<int>(levelDataPerScoreMilestone.size()); }
    int unlockedCityLevel() const override { return UnlockedCityLevel(); }
    /// The level of the next waiting cargo when the city has one for it; otherwise the level at `level`,
    /// clamped into the city's levels. Null when it cannot be loaded.
    std::shared_ptr<const LevelData> GetLevelLevelData(int level) const;
    /// The number of `level` among the city's levels (matched by resource path); -1 when not the city's.
    int LevelIndexOf(const LevelData& level) const;
    /// The level that follows `level` in the city; null after the last level or for another city's level.
    std::shared_ptr<const LevelData> GetLevelAfter(const LevelData& level) const;

    /// One more than the last completed level in the save; 0 without a save or with none complete.
    int UnlockedCityLevel() const;
    /// The player's choice, clamped to 0 … the unlocked level; the unlocked level when the choice follows it.
    int SelectedCityLevel() const;
    /// The lowest level the city's current objective lets the player play (0 when it asks for none).
    int GetMinimumAllowedLevel() const;
    /// The level the next round plays: the player's choice, raised to what the current objective asks.
    int CityLevelForCurrentObjective() const {
        return std::max(GetMinimumAllowedLevel(), SelectedCityLevel());
    }

    // Star rewards: one reward asset (a resource path) per star level, by level; may be shorter or absent.
    /// There is a reward for that level.
    bool HasRewardForStarlevel(int level) const;
    /// There is a reward for that level, the level is complete and its reward not yet claimed.
    bool CanReceieveRewardForStarLevel(int level) const;
    bool HasReceivedRewardForStarLevel(int level) const;
    /// Records the reward as claimed (no save is asked for); false when there is none or it already was.
    bool MarkRewardClaimed(int level) const;
    std::vector<std::string> starLevelRewards;

    // The city on the world map.
    /// The leaderboard of the first level that has one; -1 when none has.
    int GetLeaderboardId() const;
    /// Connected in the save or the starting city.
    bool IsConnectedToNetwork() const;
    /// Connected in the save (the starting flag not counted).
    bool IsRecordedAsConnected() const;
    /// Records the connection in the save (no save is asked for).
    void SetConnectedToNetwork(bool connected);
    bool HasBeenDiscovered() const;
    void SetHasBeenDiscovered(bool discovered);
    /// The vision radius while connected.
    int GetVisionRadius() const { return visionRadius; }
    /// The city whose connection discovers this one: the cities folder's name, empty for none.
    const std::string& CityThatRevealsMe() const { return cityThatRevealsMe; }

    /// Resource paths of the city's level data, easiest first.
    std::vector<std::string> levelDataPerScoreMilestone;
    /// The day of a round whose level data does not override it, in seconds.
    float defaultDayLength = 60.0f;
    bool isStartingCity = false;
    /// Resource path of the tutorial played when the city is first connected; empty for none.
    std::string tutorialToPlayOnFirstConnection;
    /// Resource path of the tutorial played when the city is tapped while still hidden; empty for none.
    std::string tutorialToPlayForClickingHiddenCity;
    /// The cell the city stands on.
    MapCoord coordinate;
    /// Its colours, themes, map-piece texture coordinate and abbreviated name.
    LocationLook look;
    bool isHiddenAtStart = false;
    std::string cityThatRevealsMe;
    int hiddenRadius = 0;
    int disconnectedVisionRadius = 0;
    int visionRadius = 10;
    /// The cargo the city's shipments carry (a cargo noun key); none when empty.
    Cargo locationSendsCargo;
    /// How much cargo may wait at the city.
    int maxWaitingCargo = 5;
    /// Resource path of the weather objects of the city's rounds; empty for none.
    std::string weatherPrefabSetPath;

    // Cargo waiting at the city for its next rounds. `objective` is what the city's current home objective
    // asks (null: the city has none).
    /// The waiting list in the save, created empty when missing; null without a save.
    std::vector<WaitingPlayableCargo>* WaitingCargo() const;
    /// Replaces the waiting list and asks for a save.
    void SetWaitingCargo(std::vector<WaitingPlayableCargo> waiting) const;
    bool HasWaitingCargo() const;
    bool IsAtCargoCapacity() const;
    /// Important cargo goes to the front unless the same cargo already waits; other cargo to the end.
    void AddWaitingCargo(const Cargo& cargo) const;
    /// The same cargo already waits.
    bool HasDuplicate(const Cargo& cargo) const;
    /// Takes out every important cargo.
    void RemoveImportantCargo() const;
    /// The cargo the next round delivers: the first waiting one, none when nothing waits or the objective
    /// plays its own level without using up cargo.
    const WaitingPlayableCargo* GetCargoDelivery(const CityCargoObjective* objective = nullptr) const;
    /// The city's level for the cargo the next round delivers; null when it has none.
    const CargoBasedLevelData* GetCurrentCargoBasedLevelData(
        const CityCargoObjective* objective = nullptr) const;
    LevelData::SpecialRound GetNextCargoSpecialRoundType(const CityCargoObjective* objective = nullptr) const;
    /// Puts the objective's own cargo in the waiting list while it still has a round to play; otherwise
    /// takes every important cargo out.
    void CheckObjectiveCargo(const CityCargoObjective* objective) const;
    /// Checks the objective's cargo, then gives `config` the cargo to deliver, else the default cargo.
    void SetupNextRoundCargo(LevelLaunchConfig& config, const CityCargoObjective* objective = nullptr) const;
    /// The cargo manager's default kind (coal when it names none).
    static Cargo DefaultCargo();

    /// Levels played in place of the city's own while their cargo is the next one delivered.
    std::vector<CargoBasedLevelData> levelDataForCargoTypes;

  private:
    /// The city's progress record in the active save, padded to the city's levels; null without a save.
    LevelProgress* progressData() const;

    float maximumDayLength_ = DEFAULT_MAXIMUM_DAY_LENGTH;
    mutable std::shared_ptr<const RoundWeatherSet> weatherPrefabSet_;
    mutable bool weatherPrefabSetLoaded_ = false;
};

}  // namespace sy
