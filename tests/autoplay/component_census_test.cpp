// The census of the shipped game's components: every component type the game registers is either made in
// a run of the shipped game that a player can make (a first start, the automated player on the map, in
// rounds and the shop, and rounds of a few levels), or is listed in census_unplaced.txt with the reason
// nothing in this game creates it. So no component is left unplaced without anyone noticing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay_runs.h"
#include "support/shared_game_run.h"

namespace {
namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::SharedGameRun;

/// The census lines of one run: "seen NAME" / "unseen NAME".
std::map<std::string, bool> ReadCensus(const fs::path& file) {
    std::map<std::string, bool> census;
    std::ifstream in(file);
    std::string state, name;
    while (in >> state >> name)
        census[name] = state == "seen";
    return census;
}

/// Each listed type with its reason: "Name  reason…"; '#' starts a comment line.
std::map<std::string, std::string> ReadUnplacedList() {
    std::map<std::string, std::string> listed;
    std::ifstream in(fs::path(SWITCHYARD_SOURCE_DIR) / "tests" / "autoplay" / "census_unplaced.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, reason;
        fields >> name;
        std::getline(fields >> std::ws, reason);
        listed[name] = reason;
    }
    return listed;
}

TEST(ComponentCensus, EveryRegisteredComponentIsMadeInTheShippedGameOrIsListedWithItsReason) {
    // The short runs first: the long autoplay run is most likely being played by its other test
    // meanwhile, so this test waits for it the least.
    std::vector<GameRun> runs = {SharedGameRun("first_start", autoplay_runs::FirstStartArguments())};
    for (const std::string& level : autoplay_runs::CensusLevels())
        runs.push_back(SharedGameRun("level_" + level, autoplay_runs::LevelArguments(level)));
    runs.push_back(SharedGameRun(autoplay_runs::kFreshName, autoplay_runs::FreshArguments()));

    std::map<std::string, bool> seen;  // every registered type: made in some run?
    for (const GameRun& run : runs) {
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto census = ReadCensus(run.dir / "census.txt");
        ASSERT_FALSE(census.empty()) << "no census in " << run.dir;
        for (const auto& [name, made] : census)
            seen[name] = seen[name] || made;
    }
    const auto listed = ReadUnplacedList();

    std::vector<std::string> unlisted, stale, unknown, noReason;
    for (const auto& [name, made] : seen) {
        const bool isListed = listed.count(name) > 0;
        if (!made && !isListed) unlisted.push_back(name);
        if (made && isListed) stale.push_back(name);
    }
    for (const auto& [name, reason] : listed) {
        if (!seen.count(name)) unknown.push_back(name);
        if (reason.empty()) noReason.push_back(name);
    }
    auto join = [](const std::vector<std::string>& names) {
        std::string text;
        for (const auto& n : names)
            text += "\n  " + n;
        return text;
    };
    EXPECT_TRUE(unlisted.empty()) << "registered, never made and not listed in census_unplaced.txt:"
                                  << join(unlisted);
    EXPECT_TRUE(stale.empty()) << "listed in census_unplaced.txt but the game creates them now:"
                               << join(stale);
    EXPECT_TRUE(unknown.empty()) << "listed in census_unplaced.txt but not registered:" << join(unknown);
    EXPECT_TRUE(noReason.empty()) << "listed without a reason:" << join(noReason);
}

}  // namespace
