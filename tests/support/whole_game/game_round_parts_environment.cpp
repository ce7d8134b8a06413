// The round parts and run-wide registrations the game makes at start-up, made before the tests of a
// folder that plays the game's rounds run (tests/CMakeLists.txt adds this file to those), so its scenes
// load and its rounds are put together as the game's are.
#include <gtest/gtest.h>

#include "economy/purchase/purchases.h"
#include "game/game_assembly.h"
#include "support/whole_game/game_tutorials.h"

namespace {

class GameRoundPartsEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        sy::GameAssembly::RegisterRunWide();
        sy::GameAssembly::RegisterRoundParts(tutorials, roundToMap, nullptr, &purchases);
    }

    sy::TutorialsRoundLink tutorials;
    sy::RoundToMapHandover roundToMap;
    /// The purchases the rounds are handed, for the binary's run (no advert service).
    sy::economy::Purchases purchases;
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

sy::RoundToMapHandover& GameRoundToMap() {
    return kGameRoundParts->roundToMap;
}

}  // namespace testing_support
