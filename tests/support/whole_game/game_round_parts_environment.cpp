// The round parts the game registers at start-up, registered before the tests of a folder that plays the
// game's rounds run (tests/CMakeLists.txt adds this file to those), so its rounds are put together as the
// game's are, with the tutorials the environment holds for the binary's run.
#include <gtest/gtest.h>

#include "game/game_assembly.h"
#include "support/whole_game/game_tutorials.h"

namespace {

class GameRoundPartsEnvironment : public testing::Environment {
  public:
    void SetUp() override { sy::GameAssembly::RegisterRoundParts(tutorials); }

    sy::TutorialsRoundLink tutorials;
};

GameRoundPartsEnvironment* const kGameRoundParts = [] {
    auto* environment = new GameRoundPartsEnvironment;
    testing::AddGlobalTestEnvironment(environment);
    return environment;
}();

}  // namespace

namespace testing_support {

sy::TutorialsRoundLink& GameTutorials() {
    return kGameRoundParts->tutorials;
}

}  // namespace testing_support
