#pragma once
// The whole-game runs that several tests check, each played once per build (support/shared_game_run.h).
#include <string>
#include <vector>

namespace autoplay_runs {

/// The automated player from a fresh save: sixteen and a half game minutes in frames of 1/30 s (a phone's
/// rate; half the sanitiser build's work of 1/60). On this seed it plays Mons's tutorial round and more,
/// completes the city's first level, joins Bruges and the Coal Works and opens the factory's window,
/// chooses Mons's second level and completes it. The game's clocks all follow the frames, so the run is the
/// same in every build and on a loaded machine.
inline constexpr const char* kFreshName = "autoplay_fresh";
inline std::string FreshArguments() {
    return "--headless --autoplay --seconds 1000 --fixed-dt 0.0333333333333333 --seed 11 "
           "--save-dir {dir}/save --census {dir}/census.txt";
}

/// A first start with nobody at the controls: the welcome and the guided first round wait.
inline std::string FirstStartArguments() {
    return "--headless --seconds 40 --fixed-dt 0.05 --seed 3 --save-dir {dir}/save --census {dir}/census.txt";
}

/// Rounds of shipped levels, played by the automated player with their screens built.
inline std::vector<std::string> CensusLevels() {
    return {"bruges_3", "matterhorn_windy", "prague_4"};
}
inline std::string LevelArguments(const std::string& level) {
    return "--headless --level " SWITCHYARD_SOURCE_DIR "/data/round/level_data/" + level +
           ".json --screens --fixed-dt 0.05 --seconds 900 --seed 7 --save-dir {dir}/save --census "
           "{dir}/census.txt";
}

}  // namespace autoplay_runs
