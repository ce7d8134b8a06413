#pragma once
// RoundLauncher: starts the rounds of the cities, for the boot's first start and the map's location
// detail. It fills the static launch configuration with a city, the level it plays and the city's cargo,
// and loads the Game scene through the loading scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/boot_first_start_state.h"

namespace sy {

class CityLocation;
class LevelData;
class RoundTutorials;

class RoundLauncher : public IRoundLaunch {
  public:
    /// A city and the level of it a round plays.
    struct Round {
        std::shared_ptr<const CityLocation> city;
        std::shared_ptr<const LevelData> level;
    };

    /// The boot's launch: the city's round at the level the player has reached there.
    void PrepareRound(const std::string& city) override;

    /// Makes `round` the next round's launch configuration; false (logged) when it has no city or level.
    static bool Prepare(const Round& round);
    /// The round the player plays next in `city`: the level reached there; nullopt (logged) for an unknown
    /// city.
    static std::optional<Round> RoundOfCity(const std::string& city);

    /// The cities under data/cities/ by name: the starting city first, then the others in name order.
    static std::vector<std::string> CityNames();
    /// The first of CityNames(); empty when there are no cities.
    static std::string StartingCity();

    /// Loads the Game scene (through the loading scene); its round is built once it has loaded.
    static void LoadGame();

    /// Joins the boot and the scenes: gives the boot's first-start check the save's answers and this
    /// launcher, and builds the round of a Game scene once it has loaded (unless the command line asked for
    /// a level, which the headless runner plays). The first-start check asks `tutorials` (null: none) for
    /// the cities' first-connection tutorials. Run at start-up; running it again replaces the first.
    static void InstallRoundFlow(RoundTutorials* tutorials);
};

}  // namespace sy
