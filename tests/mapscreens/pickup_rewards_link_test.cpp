// The round's reward tokens give the economy's reward items: in the booted game a token's shipped reward
// is described, priced for the round's statistics and paid into the save's balance.
#include <gtest/gtest.h>

#include <string>

#include "economy/currency/currency_manager.h"
#include "engine/object/game_object.h"
#include "mapscreens/pickup_rewards_link.h"
#include "round/assembly/round_context.h"
#include "world_scene_fixture.h"

namespace {

using PickupRewardsLinkTest = mapscreens_test::WorldSceneTest;

// A resource name, resolved against the shipped data; both the pricing and the payment below go by
// it.
constexpr const char* GIFT = "economy/rewards/container_share_coins";

TEST_F(PickupRewardsLinkTest, AShippedRewardIsDescribedPricedAndPaid) {
    OpenWorld();
    sy::PickupRewardsLink& link = sy::PickupRewardsLink::Instance();
    engine::GameObject& round = engine::GameObject::Create("Round");
    sy::PickupRewardsLink::JoinRound(round);
    ASSERT_EQ(sy::RoundContext::On(round).pickupRewards(), &link) << "a round's tokens give through the link";
    const sy::economy::Currency coins = sy::economy::Currency::Coins();
    // Read before the reward is priced, so the final comparison would also catch a pricing call
    // that paid something.
    const std::int64_t before = sy::economy::CurrencyManager::Balance(coins);
    const std::optional<sy::CurrencyAmount> value = link.CurrencyValue(GIFT);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->currency, "Coins");
    EXPECT_GE(value->value, 10) << "at least the item's minimum";
    // The description has to carry the same number that CurrencyValue returned, not merely some
    // amount.
    EXPECT_NE(link.GetRewardDescription(GIFT).find(std::to_string(value->value)), std::string::npos)
        << link.GetRewardDescription(GIFT);
    EXPECT_TRUE(link.GiveItemToPlayer(GIFT, std::nullopt, nullptr));
    // What is paid must equal what was priced: with 500 coins before and a value of 12, the
    // balance must be 512. An amount chosen anew for each call would break this.
    EXPECT_EQ(sy::economy::CurrencyManager::Balance(coins), before + value->value);
}

// An unknown name must fail quietly in both calls: paying returns false and pricing returns no
// value, rather than an amount of zero. The balance is compared after both, so neither may change
// it.
TEST_F(PickupRewardsLinkTest, AMissingRewardGivesNothing) {
    OpenWorld();
    sy::PickupRewardsLink& link = sy::PickupRewardsLink::Instance();
    const sy::economy::Currency coins = sy::economy::Currency::Coins();
    const std::int64_t before = sy::economy::CurrencyManager::Balance(coins);
    EXPECT_FALSE(link.GiveItemToPlayer("economy/rewards/no_such_reward", std::nullopt, nullptr));
    EXPECT_FALSE(link.CurrencyValue("economy/rewards/no_such_reward").has_value());
    EXPECT_EQ(sy::economy::CurrencyManager::Balance(coins), before);
}

}  // namespace
