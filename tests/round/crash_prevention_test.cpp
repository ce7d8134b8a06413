// The saved crash-prevention allowance: given after a crash, used up by crash-free rounds, mended when the
// stored value is out of range; and the shipped ghost boost a prevented crash starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/resources.h"
#include "support/played_round.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/crashes/crash_prevention.h"
#include "round/crashes/crash_round_link.h"
#include "round/level/level_controller.h"
#include "round_doubles.h"
#include "support/engine_fixture.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_prevention.h"
#include "trains/trains_round.h"

namespace {

using sy::CrashPreventionAllowance;
using sy::EndGameReason;

// The progression is made once per test while each Round() builds fresh components, so the stored
// allowance is all that carries over from one round to the next.
class CrashPreventionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        // A frame for the progression to start; the allowance is read and written through it, so a
        // missing player record ends the set-up.
        eng().Frame(1.0 / 60.0);
        ASSERT_TRUE(sy::PlayerProgression::instance()->activePlayerData());
    }
    /// One round in fresh components: `crashes` crashes after the tutorial, then the end.
    std::vector<int> Round(EndGameReason reason, int crashes) {
        auto& go = engine::GameObject::Create("Round");
        sy::RoundContext& round = sy::RoundContext::On(go);
        round_test::FakeLevelController level;
        round.SetLevel(&level);
        // The two components work against each other: this one stores new rounds after a crash,
        // the other takes one away after a round without any.
        auto& give = go.AddComponent<sy::EnablePreventCrashesIfCrashed>();
        give.crashPreventionRoundsToGive = 3;
        go.AddComponent<sy::DisablePreventCrashesWhenNoCrashesInRound>();
        // The components must have started before the level events below are raised, or they would
        // miss them.
        eng().Frame(1.0 / 60.0);
        // Stays empty if the event is never raised, which is how callers tell that no round was
        // used up.
        std::vector<int> raised;
        auto s =
            round.crashPrevention().OnRoundEndedPreventCrashes.Subscribe([&](int c, int before, int after) {
                raised = {c, before, after};
            });
        level.OnLevelStartedAfterTutorial.Invoke();
        for (int i = 0; i < crashes; ++i)
            testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(sy::TrainCollisionData{});
        level.OnLevelEnded.Invoke(reason);
        // Destroyed before returning, so that no component outlives the level double, which lives
        // on this stack.
        engine::DestroyImmediate(&go);
        return raised;
    }
};

// The allowance is stored as a negative count, while the event reports it as positive: -3 in
// storage appears as 3 before and 2 after the first crash-free round.
TEST_F(CrashPreventionTest, ACrashGivesThreeRoundsAndEachCrashFreeRoundUsesOneUp) {
    EXPECT_TRUE(Round(EndGameReason::TIME_UP, 1).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), -3);
    EXPECT_EQ(Round(EndGameReason::TIME_UP, 0), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(Round(EndGameReason::FINISHED_GOAL, 0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Round(EndGameReason::TIME_UP, 0), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(CrashPreventionAllowance::Read(), 0);
    // At zero there is nothing to use up: no event is raised and the stored value stays at 0.
    EXPECT_TRUE(Round(EndGameReason::TIME_UP, 0).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), 0);
}

// The end reason is enough by itself; the crash count passed here is 0, and the full three rounds
// are still given.
TEST_F(CrashPreventionTest, ARoundEndedByCrashesGivesPreventionEvenWithoutCountedCrashes) {
    EXPECT_TRUE(Round(EndGameReason::CRASHED_TRAINS, 0).empty());
    EXPECT_EQ(CrashPreventionAllowance::Read(), -3);
}

// The valid range runs from -MAX_ROUNDS to 0. A positive 5 becomes 0, and -2000000000 is raised to
// -MAX_ROUNDS.
TEST_F(CrashPreventionTest, AStoredValueOutOfRangeIsMendedAndLogged) {
    for (int stored : {5, -2000000000}) {
        sy::PlayerProgression::instance()->SetInt(CrashPreventionAllowance::KEY, stored);
        // A new capture for each value, so each one must log exactly one warning of its own.
        engine::LogCapture log;
        const int read = CrashPreventionAllowance::Read();
        EXPECT_EQ(read, stored > 0 ? 0 : -CrashPreventionAllowance::MAX_ROUNDS);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        // Shows that the mended value was written back and not just returned; a missing key would
        // give 7, which is neither 0 nor -MAX_ROUNDS.
        EXPECT_EQ(sy::PlayerProgression::instance()->GetInt(CrashPreventionAllowance::KEY, 7), read);
    }
}

}  // namespace

namespace {

// Runs the link against the real data directory, so these cases also fail if the shipped boost can
// no longer be loaded.
class PreventedCrashBoostTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::GameObject& go = engine::GameObject::Create("CrashRoundLink");
        round = &sy::RoundContext::On(go);
        link = &go.AddComponent<sy::CrashRoundLink>();
        link->SetRound(*round);
    }
    sy::RoundContext* round = nullptr;
    sy::CrashRoundLink* link = nullptr;
};

TEST_F(PreventedCrashBoostTest, APreventedCrashStartsTheShippedGhostBoostOnce) {
    // The link activates by path, yet this pointer then reports the boost active: both reach the
    // same loaded object.
    const auto ghost =
        engine::Resources::Load<sy::Boost_AddComponentToAllTrains>("round/boosts/prevent_crash");
    ASSERT_NE(ghost, nullptr);
    // Invincible, without sparks, tunnelling, bringing no cargo, and looking like glass.
    EXPECT_EQ(ghost->trainComponents.size(), 5u);
    int activations = 0;
    auto counted = round->boostEvents().OnBoostActivated.Subscribe([&](sy::IngameBoost&) { ++activations; });
    link->ForceActivateBoost("round/boosts/prevent_crash", false);
    EXPECT_TRUE(ghost->IsActive());
    link->ForceActivateBoost("round/boosts/prevent_crash", false);
    // Counted through the round's event, because IsActive would look the same after one activation
    // or two.
    EXPECT_EQ(activations, 1) << "every touch of the two trains asks again; one run is enough";
    // Ends the run on the shared object, so the boost is not left active after this case.
    ghost->DeactivateBoost();
}

// A wrong path must not stop the round: the call returns normally and leaves one error naming the
// path.
TEST_F(PreventedCrashBoostTest, ABoostPathThatNamesNothingIsLoggedAndIgnored) {
    engine::LogCapture log;
    link->ForceActivateBoost("round/boosts/no_such_boost", false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no boost at 'round/boosts/no_such_boost'"), 1);
}

}  // namespace
