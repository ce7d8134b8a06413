// Currency and reward tokens on a real round: a train driving through a coin token is paid at once from
// the token's place on the screen; a round-currency token is paid into the end-of-round queue; a reward
// token gives its item through the rewards link; a wind token grows, drifts with the wind, breaks on the
// scenery (giving nothing) and, collected, gives the share of its coin fill.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "extras_round.h"
#include "recording_effect_sounds.h"
#include "round/cargo/cargo_currency.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_kinds.h"
#include "round/pickups/pickup_provider.h"
#include "round/pickups/pickup_rewards.h"
#include "round/pickups/token_spawn_point.h"
#include "round/pickups/wind_reward_pickup.h"
#include "round/scoring/level_stats.h"
#include "trains/environment/wind_source.h"

namespace {

// One call to the bank. Which optional is filled tells which AddToBank overload was used: `queue`
// for a payment into a queue, `screen` for one from a point on the screen.
struct Payment {
    sy::CurrencyAmount amount;
    std::optional<sy::CurrencyQueueID> queue;
    std::optional<engine::Vector2> screen;
};

// Keeps payments in the order they arrive and changes no balance, so a test can check their
// number, amount and route.
class RecordingBank : public sy::CargoCurrencyBank {
  public:
    void AddToBank(const sy::CurrencyAmount& amount, sy::CurrencyQueueID queue) override {
        paid.push_back({amount, queue, std::nullopt});
    }
    void AddToBank(const sy::CurrencyAmount& amount, float x, float y) override {
        paid.push_back({amount, std::nullopt, engine::Vector2(x, y)});
    }
    std::vector<Payment> paid;
};

// Stands in for the reward items: it records what is given and answers with fixed values that the
// tests can compare against.
class RecordingRewards : public sy::PickupRewards {
  public:
    std::string GetRewardDescription(const std::string& reward) const override { return "gift " + reward; }
    // The same 40 coins for any reward; this is the figure the gift test expects in the round's
    // statistics.
    std::optional<sy::CurrencyAmount> CurrencyValue(const std::string&) const override {
        return sy::CurrencyAmount{"Coins", 40};
    }
    // Keeps the fill as it came, so an empty one, from a plain reward token, stays distinct from a
    // fill of 0. Returning true reports the item as given.
    bool GiveItemToPlayer(const std::string& reward, std::optional<float> windFill,
                          sy::RewardContainerRow*) override {
        given.push_back({reward, windFill});
        return true;
    }
    std::vector<std::pair<std::string, std::optional<float>>> given;
};

// A constant wind of strength 1 along x. It makes itself the current source on construction and
// clears that on destruction, so it blows just as long as the object is in scope.
class SteadyWind : public sy::IWindSource {
  public:
    SteadyWind() { SetCurrent(this); }
    ~SteadyWind() override { SetCurrent(nullptr); }
    float strength() const override { return 1.0f; }
    engine::Vector3 direction() const override { return {1.0f, 0.0f, 0.0f}; }
    // Leaves train speeds unchanged, so the wind acts on the tokens alone.
    float TrainSpeedMultiplier(float) const override { return 1.0f; }
};

// These paths carry no extension. SetUp writes each template to the same path with ".json" added,
// so the two must be kept in step.
constexpr const char* COIN = "round/pickups/test_coin";
constexpr const char* ROUND_COIN = "round/pickups/test_round_coin";
constexpr const char* GIFT = "round/pickups/test_gift";
constexpr const char* WIND = "round/pickups/test_wind";

// Writes its own token templates with short, known numbers, and puts a recording bank and
// recording rewards on the round's context. A test can then follow a token from the touch to the
// payment or gift.
class RewardPickupTest : public extras_testing::ExtrasRoundTest {
  protected:
    void SetUp() override {
        ExtrasRoundTest::SetUp();
        effectSounds = &sounds;
        // Each template waits 0.2 s before its reward, and the waits in the tests are chosen to be
        // longer than that. The templates must be written before a test asks the provider for a
        // token.
        data().Write("round/pickups/test_coin.json", R"({"type": "Prefab", "object": {"name": "Coin",
            "components": [{"type": "CurrencyPickup", "delayReward": 0.2, "flavourTextString": "+{0}",
                            "collectionValue": {"currency": "Coins", "value": 25}}]}})");
        data().Write("round/pickups/test_round_coin.json",
                     R"({"type": "Prefab", "object": {"name": "RoundCoin",
            "components": [{"type": "RoundCurrencyPickup", "delayReward": 0.2,
                            "collectionValue": {"currency": "Coins", "value": 7}}]}})");
        data().Write("economy/rewards/test_gift.json", R"({"type": "TextAsset"})");
        data().Write("round/pickups/test_gift.json", R"({"type": "Prefab", "object": {"name": "Gift",
            "components": [{"type": "RewardPickup", "delayReward": 0.2, "flavourTextString": "{0}!",
                            "reward": "economy/rewards/test_gift"}]}})");
        // The wind token grows from 0.5 to 1.5 in 2 s, fills its coins in 4 s, drifts at up to 0.5
        // and lasts 0.5 s once broken. The expected values in the wind tests are worked out from
        // these numbers.
        data().Write("round/pickups/test_wind.json", R"({"type": "Prefab", "object": {"name": "Wind",
            "components": [{"type": "WindRewardPickup", "delayReward": 0.2, "reward": "economy/rewards/test_gift",
                            "coinFillDuration": 4, "scaleFillDuration": 2, "minScale": 0.5, "maxScale": 1.5,
                            "windPickupSpeed": 0.5, "windPickupAcceleration": 1, "destoryedDelay": 0.5}]}})");
    }
    // Finds a token by its component type, or gives null when there is none, which is how the
    // tests see that a token has been destroyed.
    template <typename T>
    T* Token() {
        return engine::FindObjectOfType<T>();
    }
    /// A token of `tokenTemplate` on the upper track, taken by a train driving through it.
    void DriveThrough(const char* tokenTemplate) {
        // SetUpCounters must have been called first. Without it `taken` stays at 0 and the wait
        // below runs its full 60 s and fails.
        SpawnPoint({0.0f, 0.0f, 100.0f});
        ASSERT_TRUE(sy::PickupProvider::instance()->CreateTokenInWorld(tokenTemplate));
        Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
        ASSERT_TRUE(RunUntil([&] { return taken > 0; }, 60.0)) << "the train never touched the token";
        // Twice the templates' delay of 0.2 s, so the reward has been given when this returns.
        RunFor(0.4);
    }

    /// The round, with the recording bank and reward items as its neighbours above the round.
    void StartRound() {
        ExtrasRoundTest::StartRound();
        // Set after the base has built the round, since the context does not exist earlier. Both
        // objects are members of the fixture and so live on through the round's teardown.
        context->SetCurrencyBank(&bank);
        context->SetPickupRewards(&rewards);
    }

    // Kept apart from StartRound because only DriveThrough reads the count; tests that call
    // Collect themselves do without it.
    void SetUpCounters() {
        picked = context->pickups().OnPickedUpToken.Subscribe([this](sy::Train&, sy::Pickup&) { ++taken; });
    }

    extras_testing::RecordingEffectSounds sounds;
    RecordingBank bank;
    RecordingRewards rewards;
    engine::Subscription picked;
    int taken = 0;
};

TEST_F(RewardPickupTest, ACoinTokenPaysAtOnceFromItsPlaceOnTheScreen) {
    StartRound();
    SetUpCounters();
    DriveThrough(COIN);
    // Exactly one entry shows that the train's passage through the token led to a single payment.
    ASSERT_EQ(bank.paid.size(), 1u);
    EXPECT_EQ(bank.paid[0].amount, (sy::CurrencyAmount{"Coins", 25}));
    ASSERT_TRUE(bank.paid[0].screen.has_value()) << "coins fly in from the token";
    EXPECT_FALSE(bank.paid[0].queue.has_value());
    EXPECT_EQ(Stats().pickupValueCollectedThisRound.ValueOf("Coins"), 25);
    EXPECT_EQ(Token<sy::CurrencyPickup>(), nullptr) << "the rewarded token is gone";
}

TEST_F(RewardPickupTest, ARoundCurrencyTokenIsPaidIntoTheEndOfRoundQueue) {
    StartRound();
    SetUpCounters();
    DriveThrough(ROUND_COIN);
    ASSERT_EQ(bank.paid.size(), 1u) << "collected currency reaches the balance";
    EXPECT_EQ(bank.paid[0].amount, (sy::CurrencyAmount{"Coins", 7}));
    // Comparing the optional with a value also fails when it is empty, so this rules out a payment
    // by the screen overload as well.
    EXPECT_EQ(bank.paid[0].queue, sy::CurrencyQueueID::END_OF_ROUND_PICKUP);
    EXPECT_EQ(Stats().pickupValueCollectedThisRound.ValueOf("Coins"), 7);
}

TEST_F(RewardPickupTest, ARewardTokenGivesItsItemOnceAndShowsItsDescription) {
    StartRound();
    SetUpCounters();
    DriveThrough(GIFT);
    ASSERT_EQ(rewards.given.size(), 1u);
    EXPECT_EQ(rewards.given[0].first, "economy/rewards/test_gift");
    EXPECT_FALSE(rewards.given[0].second.has_value()) << "a plain reward token has no coin fill";
    // The token's template holds no amount, so the 40 comes from the value the rewards link names
    // for the item.
    EXPECT_EQ(Stats().pickupValueCollectedThisRound.ValueOf("Coins"), 40);
    // A token of the round describes its reward through the round's reward items.
    auto& text = engine::GameObject::Create("Gift").AddComponent<sy::RewardPickup>();
    // This second token is never placed or collected. It only shows that {0} in the text is
    // replaced by the description the recorder returns.
    text.reward = "economy/rewards/test_gift";
    text.flavourTextString = "{0}!";
    EXPECT_EQ(text.GetFlavourText(), "gift economy/rewards/test_gift!");
}

TEST_F(RewardPickupTest, AWindTokenGrowsAndDriftsWithTheWind) {
    StartRound();
    // Declared inside the test, so the wind is gone again before the round is taken down.
    SteadyWind wind;
    // Off both tracks, and this test spawns no train, so nothing collects the token while it
    // drifts.
    SpawnPoint({-300.0f, 0.0f, -300.0f});
    ASSERT_TRUE(sy::PickupProvider::instance()->CreateTokenInWorld(WIND));
    sy::WindRewardPickup* token = Token<sy::WindRewardPickup>();
    ASSERT_NE(token, nullptr);
    const engine::Vector3 start = token->transform().position();
    // Halfway through the 2 s of growth the scale is 0.5 + (1.5 - 0.5) * 1 / 2 = 1.0.
    RunFor(1.0);
    EXPECT_NEAR(token->transform().localScale.x, 1.0f, 0.05f) << "half way from 0.5 to 1.5 after 1 of 2 s";
    EXPECT_GT(token->transform().position().x, start.x) << "blown along the wind";
    EXPECT_NEAR(token->transform().position().z, start.z, 1e-3f);
    EXPECT_LE(token->currentVelocity.x, 0.5f + 1e-4f) << "never faster than the wind's drift";
    // Three seconds in total: growth stopped at 1.5 after two of them, the speed has settled at
    // its limit of 0.5, and the coin fill is 3 / 4 = 0.75.
    RunFor(2.0);
    EXPECT_FLOAT_EQ(token->transform().localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(token->currentVelocity.x, 0.5f);
    EXPECT_NEAR(token->CoinFill(), 0.75f, 0.02f);
}

TEST_F(RewardPickupTest, AWindTokenBrokenOnTheSceneryGivesNothingAndFreesItsPoint) {
    StartRound();
    int broke = 0;
    engine::Subscription onBroke = context->pickups().OnTokenBroke.Subscribe([&](sy::Pickup&) { ++broke; });
    SpawnPoint({-300.0f, 0.0f, -300.0f});
    ASSERT_TRUE(sy::PickupProvider::instance()->CreateTokenInWorld(WIND));
    sy::WindRewardPickup* token = Token<sy::WindRewardPickup>();
    ASSERT_NE(token, nullptr);
    // A spawn point is scenery the token may pass; a wall is not.
    token->OnTriggerEnter(
        *engine::FindObjectOfType<sy::TokenSpawnPoint>()->gameObject().GetComponent<engine::Collider>());
    EXPECT_FALSE(token->isBroken);
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The layer is what marks the wall as scenery to the token. The wall's position does not
    // matter, because the trigger is called by hand.
    wall.layer = sy::WindRewardPickup::ENVIRONMENT_COLLISION_LAYER;
    auto& collider = wall.AddComponent<engine::BoxCollider>();
    token->OnTriggerEnter(collider);
    // A second hit on the broken token must not report the break again, so the count stays at 1.
    token->OnTriggerEnter(collider);
    EXPECT_TRUE(token->isBroken);
    EXPECT_EQ(broke, 1);
    EXPECT_FALSE(sy::PickupProvider::AreAnyPickupsWaiting()) << "its point is free at the break";
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    // Tries to collect the token after the break. The waits below are longer than the 0.2 s reward
    // delay, so a gift would have reached the recorder by the end.
    token->Collect(train);
    // 0.3 s is short of the 0.5 s delay, and the further 0.4 s makes 0.7 s and passes it.
    RunFor(0.3);
    ASSERT_NE(Token<sy::WindRewardPickup>(), nullptr) << "still there until its delay ends";
    RunFor(0.4);
    EXPECT_EQ(Token<sy::WindRewardPickup>(), nullptr) << "destroyed after destoryedDelay";
    EXPECT_TRUE(rewards.given.empty()) << "a broken token gives nothing";
}

TEST_F(RewardPickupTest, ACollectedWindTokenGivesTheShareOfItsCoinFill) {
    StartRound();
    SpawnPoint({-300.0f, 0.0f, -300.0f});
    ASSERT_TRUE(sy::PickupProvider::instance()->CreateTokenInWorld(WIND));
    sy::WindRewardPickup* token = Token<sy::WindRewardPickup>();
    ASSERT_NE(token, nullptr);
    RunFor(1.0);
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    token->Collect(train);
    // Goes past the 0.2 s delay, so the gift has been recorded when it is checked.
    RunFor(0.3);
    ASSERT_EQ(rewards.given.size(), 1u);
    ASSERT_TRUE(rewards.given[0].second.has_value());
    // The fill goes on during the reward delay and is read when the gift is made. A reading at the
    // touch would be 1 / 4 = 0.25, outside the tolerance around 0.3125, while 1.2 / 4 = 0.30 lies
    // within it.
    EXPECT_NEAR(*rewards.given[0].second, 1.25f / 4.0f, 0.03f) << "1.2 s of a 4 s fill, give or take a frame";
}

}  // namespace
