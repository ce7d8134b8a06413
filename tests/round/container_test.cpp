// Reward containers: one loaded onto a carriage takes a random look and reward and sparkles; at a right
// exit it is collected and leaves the carriage; a known container is rebuilt from its id (falling back to
// the default container kind); the crash takes every unbanked unit of a container kind; and the saved
// queue removes exactly the id asked for and merges to the longer list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cargo_test_rows.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_round_stats.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/container_collection_manager.h"
#include "round/cargo/queued_container_rewards.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"

namespace {

using sy::ContainerCargoObject;
using sy::Destination;
namespace rewards = sy::container_rewards;

// Follows reward containers from loading to collection, from a stored id back to an object,
// through a crash and in the queue of unopened rewards. The fixture sets up a BOX kind whose model
// offers a gold and a silver reward, an ordinary COAL kind, the spawn pool, and a round that
// reports its sounds to a recorder. Containers then arise either by loading a carriage or by
// asking the CargoManager for an id. The queue tests use none of this scene and call the
// container_rewards functions on plain values.
std::shared_ptr<engine::Prefab> RewardBox(const std::string& name) {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject&) {});
}

// Keeps the triggers in firing order, so a test can check the sequence as well as which sounds
// played.
struct Sounds : sy::ContainerSounds {
    std::vector<std::string> fired;
    void Fire(const std::string& trigger, ContainerCargoObject&) override { fired.push_back(trigger); }
};

// Has no behaviour of its own; the tests only read whether it is enabled.
class Spin : public engine::Behaviour {};

class ContainerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gold = RewardBox("GoldBox");
        silver = RewardBox("SilverBox");
        // The container's model: a spinning part and the options it may hold.
        model = std::make_shared<engine::Prefab>("container", [this](engine::GameObject& go) {
            // This runs for each container built from the model, not during SetUp. It reads gold
            // and silver through the captured fixture, so they must be set before a container is
            // made.
            auto& box = go.AddComponent<ContainerCargoObject>();
            box.optionsToChooseWhenSpawned = {{nullptr, gold, ""}, {nullptr, silver, ""}};
            box.rotateAxis = &go.AddComponent<Spin>();
        });
        sy::CargoData container = cargo_test::Row("BOX", 10);
        // The single entry is also the first one, so it serves containers for a numbered exit as
        // well as those with a wildcard destination.
        container.prefabsPerDestination.emplace_back(Destination::Default(), model);
        sy::CargoManager& manager = cargo_test::UseRows({container, cargo_test::Row("COAL", 1)});
        // Names the kind whose model is used when an id's own kind cannot supply a container.
        manager.defaultContainerCargo = sy::cargo::Make("BOX");
        engine::GameObject& pool = engine::GameObject::Create("CargoSpawnPool");
        pool.AddComponent<engine::Pool>();
        pool.AddComponent<sy::CargoSpawnPool>();
        round = &sy::RoundContext::On(engine::GameObject::Create("Round"));
        // The round is given the recorder's address, so the recorder is a fixture member and not a
        // local of SetUp.
        round->SetContainerSounds(&sounds);
    }

    std::shared_ptr<engine::Prefab> gold, silver, model;
    Sounds sounds;
    sy::RoundContext* round = nullptr;
};

TEST_F(ContainerTest, ALoadedContainerSparklesAndIsCollectedAtARightExit) {
    engine::GameObject::Create("CargoDelivery").AddComponent<sy::CargoDeliveryManager>();
    auto& carriage = engine::GameObject::Create("Carriage").AddComponent<sy::Carriage>();
    carriage.HandOut();
    std::vector<ContainerCargoObject*> collected;
    // Appends on each event, so a container reported twice would fail the comparison with a
    // one-element list below.
    engine::Subscription s = round->cargo().OnContainerCargoCollected.Subscribe(
        [&](ContainerCargoObject& c) { collected.push_back(&c); });

    // Loading returns a general cargo piece; the cast gives null if BOX was not built from the
    // container model.
    auto* box = dynamic_cast<ContainerCargoObject*>(
        &sy::carriage_cargo::AddCargoUnits(carriage, sy::cargo::Make("BOX")));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->rewardPrefab, nullptr);
    // The reward is drawn at random, so either option is right and only a reward from outside the
    // list would fail.
    EXPECT_TRUE(box->rewardPrefab == gold || box->rewardPrefab == silver);
    // Loading onto a carriage switches the spinning part off; a container rebuilt from its id, in
    // the next test, keeps it on.
    EXPECT_FALSE(box->rotateAxis->enabled());
    EXPECT_EQ(sounds.fired, (std::vector<std::string>{"EnterCargo", "ShinyLoopStart"}));

    // Scoring at a right exit does everything checked below in one call: it reports the container,
    // empties the carriage, detaches the piece and ends the sparkle sound after the collecting
    // one.
    carriage.CountScore(true);
    EXPECT_EQ(collected, std::vector<ContainerCargoObject*>{box});
    EXPECT_TRUE(carriage.cargoList.empty());
    EXPECT_EQ(box->attachedTo(), nullptr);
    EXPECT_EQ(sounds.fired,
              (std::vector<std::string>{"EnterCargo", "ShinyLoopStart", "GetCargo", "ShinyLoopEnd"}));
    // The id stores the reward by its prefab's name, which is what lets a later rebuild find the
    // same option.
    EXPECT_EQ(box->GetBoxID().rewardName, box->rewardPrefab->name);
}

TEST_F(ContainerTest, AKnownContainerIsRebuiltFromItsIdAndAnUnknownKindFallsBack) {
    // The id gives the reward name and the kind, so this time the reward is fixed and not drawn.
    ContainerCargoObject* box =
        sy::CargoManager::instance()->CreateContainerForBoxID({"SilverBox", sy::cargo::Make("BOX")});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rewardPrefab, silver);
    EXPECT_TRUE(box->destination.IsWildcard());
    EXPECT_TRUE(box->rotateAxis->enabled());

    engine::LogCapture log;
    // COAL has a row but no model, so it cannot supply a container and the default BOX model steps
    // in.
    ContainerCargoObject* fallback =
        sy::CargoManager::instance()->CreateContainerForBoxID({"GoldBox", sy::cargo::Make("COAL")});
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(log.Contains("Failed to create container from COAL"));
    EXPECT_EQ(fallback->cargo.name(), "COAL");  // the id's kind, on the default container's model
    EXPECT_EQ(fallback->rewardPrefab, gold);
    // A reward name no option has still gives one of the options.
    ContainerCargoObject* other =
        sy::CargoManager::instance()->CreateContainerForBoxID({"Nothing", sy::cargo::Make("BOX")});
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->rewardPrefab, nullptr);
}

TEST_F(ContainerTest, ACrashTakesEveryUnbankedUnitOfAContainerKind) {
    // Uses the real component as the source of container kinds; it is handed to the crash through
    // kinds().
    auto& manager = engine::GameObject::Create("Containers").AddComponent<sy::ContainerCollectionManager>();
    manager.acceptableContainerCargoTypes = {sy::cargo::Make("BOX")};
    sy::TotalCargoRoundStats stats;
    for (int i = 0; i < 3; ++i) {
        stats.CollectedCargo(sy::cargo::Make("BOX"), Destination("1"));
        stats.CollectedCargo(sy::cargo::Make("COAL"), Destination("1"));
    }
    stats.ImmediatelyBankCargo(sy::cargo::Make("BOX"));
    // With 1 of 3 BOX units banked, the other 2 are lost, although a share of 0.5 would take only
    // floor(2 * 0.5) = 1. COAL follows the share: floor(3 * 0.5) = 1.
    stats.CrashCargo(0.5f, &manager.kinds());
    EXPECT_EQ(stats.Get(sy::cargo::Make("BOX")).lostInCrash(), 2);
    EXPECT_EQ(stats.Get(sy::cargo::Make("COAL")).lostInCrash(), 1);
}

TEST(QueuedContainerRewardsTest, RemoveTakesOnlyTheEqualIdAndNothingElse) {
    sy::QueuedContainerRewards queue;
    rewards::Enqueue(queue, "Gold", sy::cargo::Make("A"));
    rewards::Enqueue(queue, "Gold", sy::cargo::Make("B"));
    rewards::Enqueue(queue, "Silver", sy::cargo::Make("A"));
    // The kind is part of an id's identity, so two Gold rewards from different kinds hash
    // differently here.
    EXPECT_NE(rewards::GetHashCode({"Gold", sy::cargo::Make("A")}),
              rewards::GetHashCode({"Gold", sy::cargo::Make("B")}));
    // The text shows the reward name without the kind, so a log line alone cannot tell Gold of A
    // from Gold of B.
    EXPECT_EQ(rewards::ToString({"Gold", sy::cargo::Make("A")}), "[QueuedContainerRewards: Gold]");

    // Matching by name alone would take the first Gold, which is of kind A; the check below shows
    // that this one is still at the front.
    EXPECT_TRUE(rewards::Remove(queue, {"Gold", sy::cargo::Make("B")}));
    ASSERT_EQ(queue.queuedContainerNames.size(), 2u);
    EXPECT_EQ(queue.queuedContainerNames[0].cargoType.name(), "A");

    engine::LogCapture log;
    // Sharing kind A with queued entries is not enough. An id without an equal gives false and a
    // log entry, and the queue keeps its length and order.
    EXPECT_FALSE(rewards::Remove(queue, {"Bronze", sy::cargo::Make("A")}));
    EXPECT_TRUE(
        log.Contains("Failed to remove cargo [QueuedContainerRewards: Bronze] from queued cargo: it is "
                     "not queued; nothing removed"));
    // The two unopened containers stay queued.
    ASSERT_EQ(queue.queuedContainerNames.size(), 2u);
    EXPECT_EQ(queue.queuedContainerNames[0].rewardName, "Gold");
    EXPECT_EQ(queue.queuedContainerNames[1].rewardName, "Silver");
    EXPECT_TRUE(rewards::HasRewardQueued(queue));
}

// Compares lengths only, and a tie goes to the server: 3 against 2 keeps the local list, 2 against
// 2 the server's.
TEST(QueuedContainerRewardsTest, MergeKeepsTheServerListUnlessTheLocalOneIsLonger) {
    auto queueOf = [](int n) {
        sy::QueuedContainerRewards q;
        for (int i = 0; i < n; ++i)
            rewards::Enqueue(q, "R" + std::to_string(i), sy::cargo::Make("A"));
        return q;
    };
    struct Case {
        int local, server;
        bool localWins;
    };
    for (const Case c : {Case{3, 2, true}, Case{2, 2, false}, Case{0, 1, false}}) {
        const sy::QueuedContainerRewards local = queueOf(c.local), server = queueOf(c.server);
        // Merge picks one list and does not join them. It returns a reference to one of its
        // arguments, so both must outlive the result, and the check compares addresses.
        const sy::QueuedContainerRewards& merged = rewards::Merge(local, server);
        EXPECT_EQ(&merged, c.localWins ? &local : &server) << c.local << " vs " << c.server;
    }
}

}  // namespace
