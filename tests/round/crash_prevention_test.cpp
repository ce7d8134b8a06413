// The saved crash-prevention allowance: given after a crash, used up by crash-free rounds, mended when the
// stored value is out of range.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "round/crashes/crash_prevention.h"
#include "round/level/level_controller.h"
#include "support/engine_fixture.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_prevention.h"

namespace {

using sy::CrashPreventionAllowance;
using sy::EndGameReason;

class CrashPreventionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        eng().Frame(1.0 / 60.0);
        ASSERT_TRUE(sy::PlayerProgression::instance()->activePlayerData());
    }
    /// One round in fresh components: `crashes` crashes after the tutorial, then the end.
    std::vector<int> Round(EndGameReason reason, int crashes) {
        auto& go = engine::GameObject::Create("Round");
        auto& give = go.AddComponent<sy::EnablePreventCrashesIfCrashed>();
        give.crashPreventionRoundsToGive = 3;
        go.AddComponent<sy::DisablePreventCrashesWhenNoCrashesInRound>();
        eng().Frame(1.0 / 60.0);
        std::vector<int> raised;
        auto s = sy::DisablePreventCrashesWhenNoCrashesInRound::OnRoundEndedPreventCrashes.Subscribe(
            [&](int c, int before, int after) {
                raised = {c, before, after};
            });
        sy::LevelController::OnLevelStartedAfterTutorial.Invoke();
        for (int i = 0; i < crashes; ++i)
            sy::TrainCollision::OnTrainCollision.Invoke(sy::TrainCollisionData{});
        sy::LevelController::OnLevelEnded.Invoke(reason);
        engine::DestroyImmediate(&go);
        return raised;
    }
};

TEST_F(CrashPreventionTest, ACrashGivesThreeRoundsAndEachCrashFreeRoundUsesOneUp) {
    EXPECT_TRUE(Round(EndGameReason::TIME_UP, 1).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), -3);
    EXPECT_EQ(Round(EndGameReason::TIME_UP, 0), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(Round(EndGameReason::FINISHED_GOAL, 0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Round(EndGameReason::TIME_UP, 0), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(CrashPreventionAllowance::Read(), 0);
    EXPECT_TRUE(Round(EndGameReason::TIME_UP, 0).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), 0);
}

TEST_F(CrashPreventionTest, ARoundEndedByCrashesGivesPreventionEvenWithoutCountedCrashes) {
    EXPECT_TRUE(Round(EndGameReason::CRASHED_TRAINS, 0).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), -3);
}

TEST_F(CrashPreventionTest, AStoredValueOutOfRangeIsMendedAndLogged) {
    for (int stored : {5, -2000000000}) {
        sy::PlayerProgression::instance()->SetInt(CrashPreventionAllowance::KEY, stored);
        engine::LogCapture log;
        const int read = CrashPreventionAllowance::Read();
        EXPECT_EQ(read, stored > 0 ? 0 : -CrashPreventionAllowance::MAX_ROUNDS);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(sy::PlayerProgression::instance()->GetInt(CrashPreventionAllowance::KEY, 7), read);
    }
}

}  // namespace
