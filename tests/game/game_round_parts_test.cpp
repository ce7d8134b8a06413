// The listeners that outlive the rounds (the music, the rate-the-app prompt, the automated player's
// summary) join each assembled round before anything of the round is made, so they hear the round's level
// ahead of the round's own services, as they did when they listened from start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_assembly.h"
#include "round/assembly/round_assembly.h"
#include "support/whole_game/game_tutorials.h"

namespace {

TEST(GameRoundPartsTest, TheListenersThatOutliveTheRoundsJoinEachRoundFirst) {
    sy::GameAssembly::RegisterRoundParts(testing_support::GameTutorials(), testing_support::GameRoundToMap());
    const std::vector<std::string> parts = sy::RoundAssembly::PartNames();
    const std::vector<std::string> listeners = {"Music", "RateTheApp", "AutoPlaySummary"};
    ASSERT_GT(parts.size(), listeners.size());
    EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.begin() + 3), listeners);
}

}  // namespace
