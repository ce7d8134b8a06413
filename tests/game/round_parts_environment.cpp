// The round parts the game registers at start-up, registered before this folder's tests run, so the
// rounds they build are put together as the game's are.
#include <gtest/gtest.h>

#include "game/game_assembly.h"

namespace {

class GameRoundPartsEnvironment : public testing::Environment {
  public:
    void SetUp() override { sy::GameAssembly::RegisterRoundParts(); }
};

[[maybe_unused]] testing::Environment* const kGameRoundParts =
    testing::AddGlobalTestEnvironment(new GameRoundPartsEnvironment);

}  // namespace
