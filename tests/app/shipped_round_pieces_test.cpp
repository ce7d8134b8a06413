// The scene pieces shipped levels bring in their extras, at work in headless rounds: the Amsterdam coal run
// closes its eastern entrances, Copenhagen's gates leave exits of their own label out of their draws, the
// Bruges coal run's quay zone slows and counts the trains passing it, and the Paris coal run is played for
// its goal.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/random.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/level/headless_round.h"
#include "round/scoring/game_goal.h"
#include "round/scoring/game_goal_tracker.h"
#include "round/zones/count_carriages_trigger.h"
#include "round/zones/train_speed_zone.h"
#include "shipped_round_fixture.h"
#include "track/gates/track_gate_blocker.h"
#include "track/gates/track_gate_prevent_spawning.h"
#include "trains/components/driving/train_engine.h"
#include "trains/train.h"

namespace {

class ShippedRoundPiecesTest : public app_test::ShippedRoundTest {
  protected:
    sy::HeadlessRound& Play(const char* level) {
        engine::Random::InitState(1);
        sy::HeadlessRound& round = sy::HeadlessRound::Build(level, [](const std::string&) {});
        eng().Frame(1.0 / 60);
        eng().Frame(1.0 / 60);
        return round;
    }
};

TEST_F(ShippedRoundPiecesTest, GateRulesChangeTheGatesBeforeTheFirstTrain) {
    Play("round/level_data/amsterdam_coal");
    const auto* blocker = engine::FindObjectOfType<sy::TrackGateBlocker>();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->blockHeadingDirection, sy::Heading::Left);
    // The two entrances on the east side of Amsterdam 2's tracks, and the exits there.
    EXPECT_GT(blocker->gatesBlocked, 0);

    RestartEngine();
    Play("round/level_data/copenhagen_2");
    const auto* rule = engine::FindObjectOfType<sy::TrackGatePreventSpawningTrainOnCorrectTrack>();
    ASSERT_NE(rule, nullptr);
    EXPECT_GT(rule->exitsBarred, 0) << "Christianshavn's and Amager's gates share labels with exits";
}

TEST_F(ShippedRoundPiecesTest, TheBrugesCoalRunsQuaySlowsAndCountsTheTrainsPassingIt) {
    Play("round/level_data/bruges_coal");
    const auto* counter = engine::FindObjectOfType<sy::CountCarriagesTrigger>();
    const auto* zone = engine::FindObjectOfType<sy::TrainSpeedZone>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(zone, nullptr);
    bool slowed = false;
    for (int i = 0; i < 90 * 60 && !(slowed && counter->numberOfCarriages > 0); ++i) {
        eng().Frame(1.0 / 60);
        for (const sy::Train* train : engine::World::Current()->FindObjectsOfType<sy::Train>()) {
            const sy::TrainEngine* e = train->engine();
            if (!e) continue;
            const auto it = e->speedMultipliers.find(zone->SPEED_MULTIPLIER_ID);
            slowed = slowed || (it != e->speedMultipliers.end() && it->second < 1.0f);
        }
    }
    EXPECT_TRUE(slowed) << "no locomotive was slowed on the quay";
    EXPECT_GT(counter->numberOfCarriages, 0);
}

TEST_F(ShippedRoundPiecesTest, TheParisCoalRunIsPlayedForItsGoal) {
    sy::HeadlessRound& round = Play("round/level_data/paris_coal");
    const sy::GameGoalTracker* tracker = sy::GameGoalTracker::instance();
    ASSERT_NE(tracker, nullptr);
    for (int i = 0; i < 10 * 60 && !tracker->hasSetupGoal(); ++i)
        eng().Frame(1.0 / 60);
    ASSERT_TRUE(tracker->hasSetupGoal());
    ASSERT_NE(tracker->goal(), nullptr);
    EXPECT_EQ(tracker->goal()->progressNeeded(), 8);
    const sy::RoundContext* context = sy::RoundContext::Of(round);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->spawnGoal(), tracker) << "the spawner must stop once the goal is met";
    ASSERT_NE(sy::GameTimer::instance(), nullptr);
    EXPECT_TRUE(sy::GameTimer::instance()->isEndlessRound());
}

}  // namespace
