// Cargo on carriages: a right exit delivers every piece (containers leave the carriage, ordinary cargo
// stays), a wrong exit misses them, dropping the cargo announces each piece, and the cargo manager loads
// queued containers before the round's cargo and frees a container's slot when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/cargo/train_cargo.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"

namespace {

using sy::CargoDeliveryManager;
namespace carriage_cargo = sy::carriage_cargo;

class LeavingPiece : public sy::TrainCargo {
  public:
    bool CustomCargoClaimedAnimation() override { return true; }
    void OnDetached() override { ++detached; }
    int detached = 0;
};

class CargoDeliveryTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        round = &sy::RoundContext::On(engine::GameObject::Create("Round"));
        engine::GameObject::Create("CargoDelivery").AddComponent<CargoDeliveryManager>();
        carriage = &engine::GameObject::Create("Carriage").AddComponent<sy::Carriage>();
        carriage->HandOut();
        subs += CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
            [this](const sy::Cargo& c, const sy::Destination&) { log.push_back("delivered " + c.name()); });
        subs += CargoDeliveryManager::OnCargoMissDelivered.Subscribe(
            [this](const sy::Cargo& c, const sy::Destination&) { log.push_back("missed " + c.name()); });
        subs += round->cargo().OnCargoRemoved.Subscribe(
            [this](const sy::Cargo& c) { log.push_back("removed " + c.name()); });
        subs += round->statsFeeds().OnCargoSuccessfullyDelivered.Subscribe(
            [this](const sy::Cargo&, const sy::Destination&) { ++statsDelivered; });
    }
    /// An ordinary piece of wood, then a container.
    LeavingPiece& Load() {
        carriage_cargo::AddCargoUnits(*carriage, sy::cargo::Make("WOOD"));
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
    carriage->allowsCargoCollection = false;
    carriage->CountScore(true);
    EXPECT_EQ(log, (std::vector<std::string>{"missed WOOD", "missed BOX"}));
    EXPECT_EQ(carriage_cargo::Pieces(*carriage).size(), 2u);
    carriage->CountScore(false);  // counted once
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CargoDeliveryTest, AFullCarriageMissesEveryPieceInOrder) {
    // More pieces than the walk holds in place.
    std::vector<std::string> expected;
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
    carriage->ClearCargo();
    EXPECT_EQ(log, (std::vector<std::string>{"removed WOOD", "removed BOX"}));
    EXPECT_TRUE(carriage->cargoList.empty());
    EXPECT_EQ(box.detached, 1);
}

TEST_F(CargoDeliveryTest, QueuedContainersRideFirstAndFreeTheirSlotWhenTheyGo) {
    auto& manager = engine::GameObject::Create("Cargo").AddComponent<sy::GameCargoManager>();
    eng().Frame(1.0 / 60);
    manager.levelCargo = sy::cargo::Make("WOOD");
    manager.upcomingSpecialCargo = {sy::cargo::Make("BOX"), sy::cargo::Make("CRATE")};
    EXPECT_EQ(manager.GetNextCargo().name(), "BOX");
    EXPECT_EQ(manager.GetNextCargo().name(), "CRATE");
    EXPECT_EQ(manager.GetNextCargo().name(), "WOOD");
    EXPECT_TRUE(manager.upcomingSpecialCargo.empty());
    ASSERT_EQ(manager.activeSpecialCargo.size(), 2u);

    CargoDeliveryManager::OnCargoSuccessfullyDelivered.Invoke(sy::cargo::Make("BOX"), sy::Destination());
    round->cargo().OnCargoRemoved.Invoke(sy::cargo::Make("WOOD"));  // not a container
    ASSERT_EQ(manager.activeSpecialCargo.size(), 1u);
    EXPECT_EQ(manager.activeSpecialCargo[0].name(), "CRATE");
}

}  // namespace
