#pragma once
// A headless round of a shipped level: the test's data folder gets the shipped trains, rounds, settings
// and level worlds, and no launch configuration is left over from another test.
#include <filesystem>
#include <optional>

#include "round/level/level_controller.h"
#include "support/engine_fixture.h"

namespace app_test {

class ShippedRoundTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        for (const char* folder : {"trains", "round", "settings", "level_worlds"})
            std::filesystem::copy(
                std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / folder, data().path() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        EngineTest::TearDown();
    }
};

}  // namespace app_test
