#pragma once
// LevelDataTester: a development tool that plays every released level in turn. It names the level the
// next round must play instead of the player's choice, counts in the stored settings how often each level
// was started and whether its rounds ended, judges a level after a set number of attempts, and on the
// world map reports the levels whose rounds did not end as often as they started.
//
// Levels are known by their level data names; the round hands the named level to its level controller,
// and the scene that carries the tool calls the three handlers (Game scene loaded, a round ended, the
// world map loaded).
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace sy {

class LevelDataTester {
  public:
    static constexpr bool ENABLED = true;
    static constexpr const char* FRESH_INSTALL_KEY = "LDT_FRESH_INSTALL";
    static constexpr const char* ATTEMPT_PREFIX = "LDT_NUM_ATTEMPT_";
    static constexpr const char* COMPLETE_PREFIX = "LDT_NUM_COMPLETE_";
    static constexpr const char* CYCLES_KEY = "LDT_NUM_TEST_CYCLES";

    struct CityLocationPair {
        std::string locationName;  // the part of a level name between its first and second "_"
        std::string location;      // the city's location name
    };

    /// The levels to test and the city of each name part (scene data); counters set up on a fresh install.
    LevelDataTester(std::vector<std::string> releaseData, std::vector<CityLocationPair> cityLocations,
                    bool forceFreshInstall = false, int attemptsPerLevel = 5,
                    unsigned seed = std::random_device{}());

    /// The level the next round plays, or none (the player's choice stands).
    std::optional<std::string> GetCurrentLevelDataToTest();
    std::optional<std::string> GetCityLocation(const std::string& levelDataName) const;
    /// Pairs a location named "CityLocation_X" under "X".
    void AddCityLocation(const std::string& locationName);
    void MarkLevelDataTested(const std::string& levelDataName);
    void CheckToChangeTestIndex();

    void HandleOnLoadedGameScene();
    void HandleOnLevelEnded();
    /// The world-map report: one line per level whose rounds did not all end; none while the cycle count
    /// is negative. Shows it through `showAlert` and colours the scene through `colourRenderers`.
    std::optional<std::string> HandleOnLoadedWorldMap();

    std::function<void(const std::string& heading, const std::string& message, const std::string& button)>
        showAlert;
    std::function<void(const engine::Color&)> colourRenderers;

    int testIndex() const { return testIndex_; }
    int dNumAttemptsLeft() const { return dNumAttemptsLeft_; }
    const std::vector<std::string>& unattemptedReleaseData() const { return unattempted_; }
    static int Attempts(const std::string& level);
    static int Completion(const std::string& level);

  private:
    int RandomIndex();
    static void Save();

    std::vector<std::string> releaseData_;
    std::vector<CityLocationPair> cityLocations_;
    std::vector<std::string> unattempted_;
    int attemptsPerLevel_;
    int testIndex_ = -1;
    int dNumAttemptsLeft_ = 0;
    std::mt19937 random_;
};

}  // namespace sy
