/*
 * Turns a city name into a playable round and publishes it as the static launch configuration,
 * which the Game scene's round is built from. RoundOfCity finds the city and its active level,
 * Prepare fills the configuration, and LoadGame then changes scene, so Prepare has to come before
 * it. CityNames reads the city folder afresh on each call.
 */
#include "mapscreens/round_launcher.h"

#include <algorithm>
#include <filesystem>

#include "core/boot/loading_bar_display.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "worldmap/city_location.h"

namespace sy {

// When the city or its level can't be found, the launch configuration set before stays in place.
void RoundLauncher::PrepareRound(const std::string& city) {
    if (const std::optional<Round> round = RoundOfCity(city)) Prepare(*round);
}

bool RoundLauncher::Prepare(const Round& round) {
    if (!round.city || !round.level) {
        engine::Log::Error("Cannot launch a round without a city and a level");
        return false;
    }
    LevelLaunchConfig config;
    config.SetLocation(round.city);
    // The level is overridden only when it is a different object from the one the configuration
    // already gives for this city.
    if (config.GetLevelData() != round.level) config.OverrideLevelData(round.level);
    // The objectives set the cargo again with the city's objective once the round's scene starts loading.
    round.city->SetupNextRoundCargo(config);
    LevelController::SetStaticLaunchConfiguration(config);
    engine::Log::Info("Next round: {0}", config.ToString());
    return true;
}

std::optional<RoundLauncher::Round> RoundLauncher::RoundOfCity(const std::string& name) {
    std::shared_ptr<CityLocation> city = CityLocation::LoadCity(name);
    if (!city) return std::nullopt;
    std::shared_ptr<const LevelData> level = city->activeLevelData();
    if (!level) {
        engine::Log::Error("City {0} has no level to play", name);
        return std::nullopt;
    }
    return Round{city, level};
}

// With files b, a and c, where c is flagged as the starting city, sorting gives a, b, c and the
// result is c, a, b.
std::vector<std::string> RoundLauncher::CityNames() {
    std::vector<std::string> names;
    std::string starting;
    std::error_code ec;
    const std::filesystem::path folder = engine::Resources::Root() / CityLocation::FOLDER;
    // With the error code, a folder that can't be opened gives an empty range, and so no names,
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // The search runs over sorted names and stops at the first flagged city, so if several are
    // flagged the first by name wins.
    for (const std::string& name : names) {
        if (!engine::Resources::Exists(CityLocation::FOLDER + name)) continue;
        std::shared_ptr<CityLocation> city = CityLocation::LoadCity(name);
        if (city && city->isStartingCity) {
            starting = name;
            break;
        }
    }
    if (!starting.empty()) {
        names.erase(std::find(names.begin(), names.end(), starting));
        names.insert(names.begin(), starting);
    }
    return names;
}

// If no city is flagged as the starting one, this is simply the first in name order.
std::string RoundLauncher::StartingCity() {
    const std::vector<std::string> names = CityNames();
    return names.empty() ? std::string() : names.front();
}

void RoundLauncher::LoadGame() {
    LoadingBarDisplay::LoadScene(Scenes::Game);
}

}  // namespace sy
