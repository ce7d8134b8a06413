#pragma once
// LevelLaunchConfig: what the next round plays — the city, its level data (the city's own, or one an
// objective or a tester put in its place) and the cargo the round's trains carry. The world map fills the
// one static configuration (LevelController::StaticLaunchConfiguration) before the Game scene loads.
#include <memory>
#include <optional>
#include <string>

#include "playerdata/records/other_save_records.h"
#include "round/level/round_level.h"

namespace sy {

class LevelData;
class RoundWeatherSet;
class SpawnData;

/// A city as a launch configuration needs it: the round's city with the level data it plays.
class LaunchCity : public RoundCity {
  public:
    /// The level data the city plays now, or null.
    virtual std::shared_ptr<const LevelData> activeLevelData() const = 0;
    /// The city's spawn data for levels without their own, or null.
    virtual std::shared_ptr<SpawnData> activeSpawnData() const { return nullptr; }
    /// The weather objects of the city's rounds, or null.
    virtual std::shared_ptr<const RoundWeatherSet> weatherPrefabSet() const { return nullptr; }
};

class LevelLaunchConfig {
  public:
    /// Sets the city and takes its active level data; clears the override mark.
    void SetLocation(std::shared_ptr<const LaunchCity> city);
    /// Back to the city's active level data; clears the mark.
    void ClearLevelDataOverride();
    void OverrideLevelData(std::shared_ptr<const LevelData> levelData);
    void AssignCargo(const Cargo& cargo) { deliveringCargo = WaitingPlayableCargo{cargo}; }
    void AssignCargo(const WaitingPlayableCargo& cargo) { deliveringCargo = cargo; }

    /// A delivering cargo is set and it is a valid kind.
    bool hasCargo() const {
        return deliveringCargo && deliveringCargo->cargo && deliveringCargo->cargo->IsValid();
    }
    const std::shared_ptr<const LevelData>& GetLevelData() const { return levelData; }
    const std::shared_ptr<const LaunchCity>& CityLocation() const { return cityLocation; }
    bool didOverrideLevelData() const { return didOverrideLevelData_; }

    /// "[City:{0}, LeveData:{1}, Cargo:{2}]"
    std::string ToString() const;

    std::shared_ptr<const LaunchCity> cityLocation;
    std::shared_ptr<const LevelData> levelData;
    std::optional<WaitingPlayableCargo> deliveringCargo;
    /// Kept with the record; the round takes its spawn data from the level data or the city.
    std::shared_ptr<SpawnData> spawnData;

  private:
    bool didOverrideLevelData_ = false;
};

}  // namespace sy
