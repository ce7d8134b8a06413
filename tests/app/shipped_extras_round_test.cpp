// Headless rounds of shipped levels with extras (mons_3: tokens on its tracks, trains with stars, night
// lamps; bruges_3: boost, time, coin and gift tokens): trains take tokens and bring stars home, and the
// summary line says so. And the scene pieces shipped levels bring in their extras: the Amsterdam coal run
// closes its eastern entrances, Copenhagen's gates leave exits of their own label out of their draws, the
// Bruges coal run's quay zone slows and counts the trains passing it, and the Paris coal run is played for
// its goal.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/level/headless_round.h"
#include "round/level/level_controller.h"
#include "round/night/enable_game_objects_at_nighttime.h"
#include "round/night/round_time_of_day.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_kinds.h"
#include "round/pickups/pickup_rewards.h"
#include "round/pickups/token_spawn_point.h"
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

class ShippedExtrasRoundTest : public app_test::ShippedRoundTest {};

TEST_F(ShippedExtrasRoundTest, MonsThreeAtNightCollectsTokensAndStars) {
    engine::Random::InitState(1);
    std::string line;
    sy::HeadlessRound::Build("round/level_data/mons_3", [&](const std::string& l) { line = l; });
    eng().Frame(1.0 / 60);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(engine::World::Current()->FindObjectsOfType<sy::TokenSpawnPoint>().size(), 3u);
    const sy::EnableGameObjectsAtNighttime* lamps =
        engine::FindObjectOfType<sy::EnableGameObjectsAtNighttime>();
    ASSERT_NE(lamps, nullptr);
    EXPECT_TRUE(sy::RoundTimeOfDay::IsNight(sy::RoundContext::Of(*lamps))) << "the level plays at night";
    for (int i = 0; i < 400 * 60 && line.empty(); ++i)
        eng().Frame(1.0 / 60);
    ASSERT_FALSE(line.empty()) << "the round never finished";
    const nlohmann::json j = nlohmann::json::parse(line);
    std::printf("mons_3: %s\n", line.c_str());
    EXPECT_GT(j["pickupsCollected"].get<int>(), 0) << line;
    EXPECT_GT(j["stars"]["placed"].get<int>(), 0) << line;
    EXPECT_GT(j["stars"]["collected"].get<int>(), 0) << line;
}

// Stand-ins for the currency store and the reward items, which sit above the round.
class CountingBank : public sy::CargoCurrencyBank {
  public:
    void AddToBank(const sy::CurrencyAmount&, sy::CurrencyQueueID) override {}
    /// A coin token's 25 flies in from the screen (delivered cargo is paid otherwise).
    void AddToBank(const sy::CurrencyAmount& amount, float, float) override {
        if (amount.value == 25) ++coinTokensPaid;
    }
    int coinTokensPaid = 0;
};

class CountingRewards : public sy::PickupRewards {
  public:
    std::string GetRewardDescription(const std::string&) const override { return "coins"; }
    std::optional<sy::CurrencyAmount> CurrencyValue(const std::string&) const override {
        return std::nullopt;
    }
    bool GiveItemToPlayer(const std::string& reward, std::optional<float>, sy::RewardContainerRow*) override {
        ++given[reward];
        return true;
    }
    std::map<std::string, int> given;
};

TEST_F(ShippedExtrasRoundTest, BrugesThreeTrainsTakeCoinAndGiftTokens) {
    std::filesystem::copy(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data" / "economy",
                          data().path() / "economy", std::filesystem::copy_options::recursive);
    engine::Random::InitState(1);
    CountingBank bank;
    CountingRewards rewards;
    std::map<std::string, int> taken;
    std::string line;
    sy::HeadlessRound& runner =
        sy::HeadlessRound::Build("round/level_data/bruges_3", [&](const std::string& l) { line = l; });
    sy::RoundContext& round = sy::RoundContext::On(runner.gameObject());
    round.SetCurrencyBank(&bank);
    round.SetPickupRewards(&rewards);
    engine::Subscription picked = round.pickups().OnPickedUpToken.Subscribe(
        [&](sy::Train&, sy::Pickup& token) { ++taken[token.gameObject().name]; });
    for (int i = 0; i < 400 * 60 && line.empty(); ++i)
        eng().Frame(1.0 / 60);
    ASSERT_FALSE(line.empty()) << "the round never finished";
    std::printf("bruges_3: %s\n", line.c_str());
    const nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_GT(j["pickupsCollected"].get<int>(), 0) << line;
    // On this seed a gift token is taken; every coin or gift token taken is paid.
    EXPECT_GE(taken["GiftToken"] + taken["CoinToken"], 1) << line;
    EXPECT_EQ(rewards.given["economy/rewards/container_share_coins"], taken["GiftToken"]);
    EXPECT_EQ(bank.coinTokensPaid, taken["CoinToken"]);
}

}  // namespace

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
