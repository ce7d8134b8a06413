#include "round/assembly/round_assembly.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(RoundAssemblyTest, PartsJoinInTheirWrittenOrderWhateverTheLinkOrder) {
    // The round's own parts, in the order the assembly's list gives them.
    const std::vector<std::string> expected = {"RoundCountdown", "RoundStatistics", "RoundTrainLinks",
                                               "RoundExtras",    "RoundInput",      "RoundCrashes",
                                               "RoundFeedback"};
    EXPECT_EQ(sy::RoundAssembly::PartNames(), expected);
}

TEST(RoundAssemblyTest, ASecondPartAtAPlaceAlreadyTakenIsRefused) {
    EXPECT_THROW(sy::RoundAssembly::RegisterPart("Twin", sy::RoundAssembly::ROUND_INPUT, {}),
                 std::logic_error);
    const std::vector<std::string> names = sy::RoundAssembly::PartNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Twin"), 0);
}

TEST(RoundAssemblyTest, APartRegisteredAgainStaysOnce) {
    // The game's assembly may be installed more than once in a process (tests make several).
    constexpr int PLACE = sy::RoundAssembly::ROUND_VIEW + 900;
    EXPECT_TRUE(sy::RoundAssembly::RegisterPart("Again", PLACE, {}));
    EXPECT_TRUE(sy::RoundAssembly::RegisterPart("Again", PLACE, {}));
    const std::vector<std::string> names = sy::RoundAssembly::PartNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Again"), 1);
    EXPECT_THROW(sy::RoundAssembly::RegisterPart("Other", PLACE, {}), std::logic_error);
}

}  // namespace
