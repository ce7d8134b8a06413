// Gacha pulls: rigged first pulls, bags forced when first available, pity, the seeded draw that goes on
// across a restart, and counters written before the reward shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/shop/currency_weighted_bag.h"
#include "economy/shop/reward_item_gacha_basic.h"
#include "economy_fixture.h"
#include "engine/settings/settings.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

/// A bag that records what the stored save held when it gave.
class ProbeBag : public IGachaBag {
  public:
    // `id` is set in the body because it belongs to the base class, and an initialiser list can
    // set only the class's own members.
    ProbeBag(std::string bagId, bool isAvailable = true) : available(isAvailable) { id = std::move(bagId); }
    void GiveItemFromBag(engine::Transform*) override {
        ++given;
        // Reads the stored text rather than the live save, so it sees only what had been written
        // by the time the reward was given.
        const std::string stored =
            engine::Settings::Main().GetString(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "");
        storedAtGive = sy::PlayerDataStore::Load(stored).gachaPityCounter;
    }
    bool IsAvailable() const override { return available; }
    bool available = true;
    int given = 0;
    sy::SaveDict<std::int32_t> storedAtGive;
};

class GachaTest : public EconomyTest {
  protected:
    // Adds the bag to the gacha and returns the same shared object, so a test can change its flags
    // or read its counters between pulls.
    std::shared_ptr<ProbeBag> Bag(const std::string& id, float weight, bool available = true) {
        auto bag = std::make_shared<ProbeBag>(id, available);
        gacha.bagChance.Add(bag, weight);
        return bag;
    }
    // Makes one real pull and reads which bag it chose, since giving the item does not return the
    // bag.
    std::string Pull() {
        gacha.GiveItemToPlayer(nullptr, nullptr);
        return gacha.lastBag()->id;
    }
    std::vector<std::string> Pulls(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Pull());
        return out;
    }
    RewardItem_GachaBasic gacha;
};

TEST_F(GachaTest, RiggedPullsComeFirstInOrderEvenOverPity) {
    gacha.name = "starter_gacha";
    auto common = Bag("common", 10);
    auto rare = Bag("rare", 1);
    gacha.firstXPulls = {rare, common, rare};
    gacha.forceOrder = true;
    // A limit of 1 on the common bag would soon force it, so the third pull being "rare" shows
    // that the rigged list goes first.
    gacha.pitySpawnCount = {{common, 1}};
    EXPECT_EQ(Pulls(3), (std::vector<std::string>{"rare", "common", "rare"}));
    // The save keeps positions in firstXPulls under the gacha's name, not bag ids, so reordering
    // that list would change what a stored record means.
    EXPECT_EQ(save().GetRiggedBagPull("starter_gacha").indiciesPulled, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(save().GetGachaItemPulledAmount("rare"), 2);
}

TEST_F(GachaTest, RiggedPullsWithoutOrderComeEachOnce) {
    gacha.name = "shuffled";
    auto a = Bag("a", 1);
    auto b = Bag("b", 1);
    auto c = Bag("c", 1);
    gacha.firstXPulls = {a, b, c};
    std::vector<std::string> first = Pulls(3);
    // The order is left to chance, so the ids are sorted and only the set is compared: each bag
    // once in three pulls.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(GachaTest, AForcedBagIsGivenOnceWhenItBecomesAvailable) {
    auto common = Bag("common", 100);
    // With 0.0001 against 100, chance would pick this bag about once in a million pulls, so its
    // appearance below can be put down to the forcing.
    auto special = Bag("special", 0.0001f, false);
    special->forceGiveItemWhenFirstAvailable = true;
    EXPECT_EQ(Pulls(2), (std::vector<std::string>{"common", "common"}));
    special->available = true;
    EXPECT_EQ(Pull(), "special");
    // Being forced happens once; after that the weights decide again.
    EXPECT_EQ(Pull(), "common");
}

TEST_F(GachaTest, PityForcesABagAfterItsLimit) {
    auto common = Bag("common", 100);
    auto rare = Bag("rare", 0.00001f);
    // The limit is 4 and the counter starts at 2. Two common pulls bring it to 4, and the third
    // pull is forced to "rare" and sets it to 0.
    gacha.pitySpawnCount = {{rare, 4}};
    // The counter starts at half the limit: 3 after the first pull, 4 after the second.
    EXPECT_EQ(Pull(), "common");
    EXPECT_EQ(gacha.numPullingsSinceLastBag(*rare), 3);
    EXPECT_EQ(Pull(), "common");
    EXPECT_EQ(gacha.numPullingsSinceLastBag(*rare), 4);
    EXPECT_EQ(Pull(), "rare");
    EXPECT_EQ(gacha.numPullingsSinceLastBag(*rare), 0);
    // From 0 it now takes four common pulls to reach the limit, so the forced one is the fifth
    // instead of the third.
    EXPECT_EQ(Pulls(5), (std::vector<std::string>{"common", "common", "common", "common", "rare"}));
    EXPECT_EQ(save().gachaPityCounter.count("common"), 0u);  // no limit, no counter
}

TEST_F(GachaTest, UnavailableBagsAreLeftOutUnlessNoneIsAvailable) {
    auto a = Bag("a", 1, false);
    auto b = Bag("b", 1);
    for (const std::string& id : Pulls(20))
        EXPECT_EQ(id, "b");
    // With no bag available, the draw falls back to all of them by weight. Both weigh 1, so
    // missing either one in 60 pulls is practically impossible.
    b->available = false;
    std::map<std::string, int> seen;
    for (const std::string& id : Pulls(60))
        ++seen[id];
    EXPECT_GT(seen["a"], 0);
    EXPECT_GT(seen["b"], 0);
}

TEST_F(GachaTest, TheSameSeedGivesTheSameDrawsAcrossARestart) {
    gacha.name = "seeded";
    auto common = Bag("common", 6);
    auto uncommon = Bag("uncommon", 3);
    auto rare = Bag("rare", 1);
    gacha.firstXPulls = {uncommon};
    gacha.pitySpawnCount = {{rare, 6}};
    // Clears all the saved state a draw depends on: pity counters, results, the rigged record and
    // the seed. If one were left over, the second run would start from a different point than the
    // first. The lambda calls save() anew each time rather than holding on to a save object.
    const auto reset = [this] {
        save().gachaPityCounter.clear();
        save().gachaResultData.clear();
        save().ClearRiggedBagPull("seeded");
        save().SetSeed(sy::RandomSeeds::Keys::GachaBag, 20240314);
    };
    reset();
    const std::vector<std::string> straight = Pulls(24);
    reset();
    std::vector<std::string> interrupted = Pulls(9);
    // The gacha object lives on, so what this tests is that the seed and counters come back from
    // the stored save. The 9 pulls before and 15 after it match the 24 made in one go.
    Restart();
    const std::vector<std::string> rest = Pulls(15);
    interrupted.insert(interrupted.end(), rest.begin(), rest.end());
    EXPECT_EQ(interrupted, straight);
    EXPECT_EQ(straight.front(), "uncommon");
    // With a limit of 6, at most six other pulls come between two rare ones, and 24 pulls hold
    // three full runs of seven.
    EXPECT_GE(std::count(straight.begin(), straight.end(), "rare"), 3);  // pity at least every 7th pull
}

TEST_F(GachaTest, CountersAndSeedAreWrittenBeforeTheRewardShows) {
    auto common = Bag("common", 100);
    auto rare = Bag("rare", 0.00001f);
    gacha.pitySpawnCount = {{rare, 4}};
    Pull();
    ASSERT_EQ(common->given, 1);
    // Half the limit of 4 plus this pull makes 3, and the stored text already held it while the
    // bag was giving.
    EXPECT_EQ(common->storedAtGive.at("rare"), 3);
    // Equal to the live counters after the pull, so nothing was counted after the save was
    // written.
    EXPECT_EQ(common->storedAtGive, save().gachaPityCounter);
}

TEST_F(GachaTest, TheShippedGachaLoadsAndItsBagsGiveCurrencyIntoTheCollectionQueue) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto shipped = engine::Resources::Load<RewardItem_GachaBasic>("economy/rewards/lucky_gacha");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    int queued = 0;
    // The subscription is kept in a local for the length of the test, so the handler is still
    // attached when the pull below gives its Coins.
    auto sub = CurrencyManager::OnCurrencyGivenAndQueued.Subscribe(
        [&](const Currency&, std::int32_t, sy::CurrencyQueueID q) {
            if (q == sy::CurrencyQueueID::CARGO_COLLECTION) ++queued;
        });
    // A single pull is enough: the first one is rigged, so its result does not depend on the seed.
    shipped->GiveItemToPlayer(nullptr, nullptr);
    EXPECT_EQ(shipped->lastBag()->id, "bag_big_coins");  // the rigged first pull
    EXPECT_EQ(queued, 1);
    EXPECT_GE(Balance("Coins"), 500);
}

}  // namespace
