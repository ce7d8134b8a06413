// Cargo on carriages: a right exit delivers every piece (containers leave the carriage, ordinary cargo
// stays), a wrong exit misses them, dropping the cargo announces each piece, and the cargo manager loads
// queued containers before the round's cargo and frees a container's slot when it goes. Its container spawn
// data comes from the scene's selector: the first entry whose tutorial condition the player meets decides,
// and with none met no container ever spawns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/container_spawn_data.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/cargo/train_cargo.h"
#include "round/spawning/progress_condition.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"

namespace {

using sy::CargoDeliveryManager;
namespace carriage_cargo = sy::carriage_cargo;

// A piece that answers true for its own claimed animation, standing in for a container. It counts
// its detachments so tests can tell leaving once from leaving twice or not at all.
class LeavingPiece : public sy::TrainCargo {
  public:
    bool CustomCargoClaimedAnimation() override { return true; }
    void OnDetached() override { ++detached; }
    int detached = 0;
};

// Sets up a round, a delivery manager and one carriage, and writes the deliveries, misses and
// removals into one log, so tests can compare both the kind and the order of what was announced.
class CargoDeliveryTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        round = &sy::RoundContext::On(engine::GameObject::Create("Round"));
        engine::GameObject::Create("CargoDelivery").AddComponent<CargoDeliveryManager>();
        carriage = &engine::GameObject::Create("Carriage").AddComponent<sy::Carriage>();
        carriage->HandOut();
        // The handlers capture this fixture, so their subscriptions are held in subs and end with
        // it. The delivery events are static and would otherwise outlive the test.
        subs += CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
            [this](const sy::Cargo& c, const sy::Destination&) { log.push_back("delivered " + c.name()); });
        subs += CargoDeliveryManager::OnCargoMissDelivered.Subscribe(
            [this](const sy::Cargo& c, const sy::Destination&) { log.push_back("missed " + c.name()); });
        subs += round->cargo().OnCargoRemoved.Subscribe(
            [this](const sy::Cargo& c) { log.push_back("removed " + c.name()); });
        // Counted apart from the log: the same delivery is announced here as well, and logging it
        // would enter each piece twice.
        subs += round->statsFeeds().OnCargoSuccessfullyDelivered.Subscribe(
            [this](const sy::Cargo&, const sy::Destination&) { ++statsDelivered; });
    }
    /// An ordinary piece of wood, then a container.
    LeavingPiece& Load() {
        carriage_cargo::AddCargoUnits(*carriage, sy::cargo::Make("WOOD"));
        // The container needs both steps: AttachAs ties the piece to the carriage, and AddCargo
        // puts it on the carriage's list with a pointer back to the piece. It goes on second, so
        // the expected logs read WOOD, then BOX.
        auto& box = engine::GameObject::Create("box").AddComponent<LeavingPiece>();
        box.AttachAs(*carriage, sy::cargo::Make("BOX"));
        carriage->AddCargo({"BOX", 0.0f, &box});
        return box;
    }

    sy::RoundContext* round = nullptr;
    sy::Carriage* carriage = nullptr;
    engine::SubscriptionSet subs;
    std::vector<std::string> log;
    int statsDelivered = 0;
};

TEST_F(CargoDeliveryTest, RightExitDeliversEveryPieceAndTheContainerLeavesTheCarriage) {
    LeavingPiece& box = Load();
    // Both pieces are delivered, but only the container goes: the list falls from two pieces to
    // one, WOOD remains, and the box is attached to nothing after exactly one detachment.
    carriage->CountScore(true);
    EXPECT_EQ(log, (std::vector<std::string>{"delivered WOOD", "delivered BOX"}));
    EXPECT_EQ(statsDelivered, 2);
    ASSERT_EQ(carriage_cargo::Pieces(*carriage).size(), 1u);
    EXPECT_EQ(carriage_cargo::Pieces(*carriage)[0]->cargo.name(), "WOOD");
    EXPECT_EQ(box.attachedTo(), nullptr);
    EXPECT_EQ(box.detached, 1);
}

TEST_F(CargoDeliveryTest, WrongExitOrForbiddenCollectionMissesAndKeepsThePieces) {
    Load();
    // The exit itself is right, as CountScore gets true, yet forbidding collection alone turns
    // both pieces into misses. Missed pieces stay aboard, container included.
    carriage->allowsCargoCollection = false;
    carriage->CountScore(true);
    EXPECT_EQ(log, (std::vector<std::string>{"missed WOOD", "missed BOX"}));
    EXPECT_EQ(carriage_cargo::Pieces(*carriage).size(), 2u);
    // The carriage has already been scored, so this second call announces nothing and the log
    // stays at two lines.
    carriage->CountScore(false);  // counted once
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CargoDeliveryTest, AFullCarriageMissesEveryPieceInOrder) {
    // More pieces than the walk holds in place.
    std::vector<std::string> expected;
    // Three pieces beyond INLINE make the list outgrow its in-place storage. The numbered kinds
    // K0, K1 and so on would reveal a piece lost, repeated or moved at that boundary.
    for (std::size_t i = 0; i < carriage_cargo::PieceList::INLINE + 3; ++i) {
        const std::string kind = "K" + std::to_string(i);
        carriage_cargo::AddCargoUnits(*carriage, sy::cargo::Make(kind));
        expected.push_back("missed " + kind);
    }
    carriage->allowsCargoCollection = false;
    carriage->CountScore(true);
    EXPECT_EQ(log, expected);
}

TEST_F(CargoDeliveryTest, DroppingTheCargoAnnouncesEachPieceAndEmptiesTheCarriage) {
    LeavingPiece& box = Load();
    // Dropping is neither a delivery nor a miss: the log must hold only removals. Unlike a
    // delivery, it takes the ordinary wood off the carriage as well.
    carriage->ClearCargo();
    EXPECT_EQ(log, (std::vector<std::string>{"removed WOOD", "removed BOX"}));
    EXPECT_TRUE(carriage->cargoList.empty());
    EXPECT_EQ(box.detached, 1);
}

TEST_F(CargoDeliveryTest, QueuedContainersRideFirstAndFreeTheirSlotWhenTheyGo) {
    auto& manager = engine::GameObject::Create("Cargo").AddComponent<sy::GameCargoManager>();
    // One frame lets the manager start up before the test fills its fields by hand.
    eng().Frame(1.0 / 60);
    manager.levelCargo = sy::cargo::Make("WOOD");
    manager.upcomingSpecialCargo = {sy::cargo::Make("BOX"), sy::cargo::Make("CRATE")};
    // The queue is served from the front, BOX then CRATE, and only when it is empty does the
    // round's own WOOD come. The two containers then hold active slots, while WOOD takes none.
    EXPECT_EQ(manager.GetNextCargo().name(), "BOX");
    EXPECT_EQ(manager.GetNextCargo().name(), "CRATE");
    EXPECT_EQ(manager.GetNextCargo().name(), "WOOD");
    EXPECT_TRUE(manager.upcomingSpecialCargo.empty());
    ASSERT_EQ(manager.activeSpecialCargo.size(), 2u);

    // The cargo sent is newly made, so the slot is found by the cargo's value and not by identity.
    // The active list goes from BOX and CRATE to CRATE, and the removal of WOOD matches nothing
    // and changes nothing.
    CargoDeliveryManager::OnCargoSuccessfullyDelivered.Invoke(sy::cargo::Make("BOX"), sy::Destination());
    round->cargo().OnCargoRemoved.Invoke(sy::cargo::Make("WOOD"));  // not a container
    ASSERT_EQ(manager.activeSpecialCargo.size(), 1u);
    EXPECT_EQ(manager.activeSpecialCargo[0].name(), "CRATE");
}

}  // namespace

namespace {

/// Conditions written {"holds": true} or {"holds": false}, in place of the tutorials' flag conditions.
class ContainerSpawnSelectorTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installing a reader returns the one it replaces, which is kept for TearDown. The flag is
        // read while the JSON is being parsed and copied into the test function, so nothing refers
        // to the field reader later.
        previous_ = sy::ProgressCondition::InstallReader([](const engine::FieldReader& r) {
            const bool holds = r.Get<bool>("holds");
            return sy::ProgressCondition::Test([holds](const sy::TutorialProgressData&) { return holds; });
        });
        // The two assets have the same contents and differ only in path, so a test can tell them
        // apart only by which asset was chosen.
        for (const char* name : {"first", "second"})
            data().Write(std::string("cargo/") + name + ".json",
                         R"({"type": "ContainerSpawnData", "maxInRound": 1,
                             "bonusCargoWeight": [{"cargo": "CARGO_CONTAINER", "weight": 1}]})");
    }
    void TearDown() override {
        sy::ProgressCondition::InstallReader(std::move(previous_));
        EngineTest::TearDown();
    }

    // Builds a manager from a scene file whose selector list is the given text, then runs a frame
    // so that it has made its choice before the caller looks.
    sy::GameCargoManager& Started(const std::string& entries) {
        // The same path is rewritten for each case, so the prefab loaded earlier has to be dropped
        // or Load could hand back the previous case's entries.
        engine::Resources::Unload("scene/cargo");
        data().Write("scene/cargo.json", R"({"type": "Prefab", "object": {"name": "Cargo", "components": [
            {"type": "GameCargoManager", "cargoSpawnDataSelector": {"tokenSpawnData": [)" +
                                             entries + "]}}]}}");
        auto prefab = engine::Resources::Load<engine::Prefab>("scene/cargo");
        // A non-fatal check, because gtest's fatal asserts return without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_NE(prefab, nullptr);
        sy::GameCargoManager* manager = engine::Instantiate(*prefab).GetComponent<sy::GameCargoManager>();
        EXPECT_NE(manager, nullptr);
        eng().Frame(1.0 / 60);
        return *manager;
    }

  private:
    sy::ProgressCondition::Reader previous_;
};

TEST_F(ContainerSpawnSelectorTest, TheFirstEntryWhoseConditionHoldsGivesTheRoundItsSpawner) {
    struct Case {
        const char* entries;
        const char* chosen;  // null: no spawner
    };
    // The first row passes over an entry that fails and takes the next, which has no condition and
    // so qualifies. The second shows that order decides, as both entries would do. In the third
    // nothing qualifies.
    const Case cases[] = {
        {R"({"spawnData": "cargo/first", "condition": {"holds": false}}, {"spawnData": "cargo/second"})",
         "cargo/second"},
        {R"({"spawnData": "cargo/first", "condition": {"holds": true}}, {"spawnData": "cargo/second"})",
         "cargo/first"},
        {R"({"spawnData": "cargo/first", "condition": {"holds": false}})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        sy::GameCargoManager& manager = Started(c.entries);
        if (!c.chosen) {
            EXPECT_EQ(manager.cargoSpawnData, nullptr);
            EXPECT_EQ(manager.spawner, nullptr);
            // With nothing chosen cargoSpawnData is null, so the checks below, which dereference
            // it, must be skipped.
            continue;
        }
        // Compares pointers: loading the same path again gives the asset already loaded, so
        // equality shows which file was chosen although both have the same contents.
        EXPECT_EQ(manager.cargoSpawnData, engine::Resources::Load<sy::ContainerSpawnData>(c.chosen));
        EXPECT_NE(manager.spawner, nullptr);
        EXPECT_TRUE(manager.cargoSpawnData->HasCargoToSpawn());
    }
}

TEST_F(ContainerSpawnSelectorTest, AnEntryWithoutItsSpawnDataNamesTheField) {
    data().Write("scene/broken.json", R"({"type": "Prefab", "object": {"name": "Cargo", "components": [
        {"type": "GameCargoManager", "cargoSpawnDataSelector": {"tokenSpawnData": [{"spawnData": "cargo/none"}]}}]}})");
    auto prefab = engine::Resources::Load<engine::Prefab>("scene/broken");
    ASSERT_NE(prefab, nullptr);
    // The scene file itself loads; the missing cargo/none, which SetUp never writes, is reported
    // only when the manager is built from it.
    try {
        engine::Instantiate(*prefab);
        ADD_FAILURE() << "a selector naming missing spawn data was built";
    } catch (const std::exception& e) {
        // The search is case sensitive, so cargoSpawnDataSelector and tokenSpawnData, with their
        // capital S, do not satisfy it; the message has to name the entry's own field.
        EXPECT_NE(std::string(e.what()).find("spawnData"), std::string::npos) << e.what();
    }
}

}  // namespace
