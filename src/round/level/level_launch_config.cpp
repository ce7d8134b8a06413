/*
 * Keeps the next round's city, level and cargo consistent: choosing a city resets the level to the
 * city's own, and an override replaces it until cleared.
 */
#include "round/level/level_launch_config.h"

#include <fmt/format.h>

#include "round/cargo/cargo.h"
#include "round/level/level_data.h"

namespace sy {

void LevelLaunchConfig::SetLocation(std::shared_ptr<const LaunchCity> city) {
    cityLocation = std::move(city);
    // Must follow the assignment, since it reads the new city.
    ClearLevelDataOverride();
}

void LevelLaunchConfig::ClearLevelDataOverride() {
    levelData = cityLocation ? cityLocation->activeLevelData() : nullptr;
    didOverrideLevelData_ = false;
}

void LevelLaunchConfig::OverrideLevelData(std::shared_ptr<const LevelData> data) {
    levelData = std::move(data);
    // Marked even when the data given is null.
    didOverrideLevelData_ = true;
}

std::string LevelLaunchConfig::ToString() const {
    const std::string city = cityLocation ? cityLocation->name() : "null";
    const std::string level = levelData ? levelData->name : "null";
    // hasCargo checks both optionals before they are dereferenced.
    const std::string cargo = hasCargo() ? cargo::ToString(*deliveringCargo->cargo) : "Default";
    return fmt::format("[City:{0}, LeveData:{1}, Cargo:{2}]", city, level, cargo);
}

}  // namespace sy
