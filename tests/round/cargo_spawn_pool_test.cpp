// Cargo pieces come from the round's cargo pool: the template follows the kind and the destination (the
// kind's first template when the destination has none of its own), a returned piece leaves its carriage
// and is handed out again, and a carriage that drops its cargo gives the pieces back to the pool.
#include <gtest/gtest.h>

#include <memory>

#include "cargo_test_rows.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/pool/pool.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/train_cargo.h"
#include "support/engine_fixture.h"
#include "trains/carriage/carriage.h"

namespace {

using sy::CargoSpawnPool;
using sy::Destination;

// Checks which model a cargo piece is built from and that returned pieces are reused. The fixture
// installs the cargo rows, then creates one object that carries both the engine Pool and the
// CargoSpawnPool. Tests ask the CargoSpawnPool for pieces, through the component or its static
// calls, and read the Pool's spawned and idle counts to see where a piece is. The prefabs made by
// Model add nothing to their object, so a piece is recognised by its template's name or by its
// address.
std::shared_ptr<engine::Prefab> Model(const std::string& name) {
    return std::make_shared<engine::Prefab>(name, [](engine::GameObject&) {});
}

class CargoSpawnPoolTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        sy::CargoData coal = cargo_test::Row("COAL", 1);
        // The order of these two entries matters: red comes first and is therefore the fallback
        // for destinations without an entry.
        coal.prefabsPerDestination.emplace_back(Destination("1"), red);
        coal.prefabsPerDestination.emplace_back(Destination("2"), blue);
        cargo_test::UseRows({coal, cargo_test::Row("BARE", 1)});
        engine::GameObject& go = engine::GameObject::Create("CargoSpawnPool");
        pool = &go.AddComponent<engine::Pool>();
        cargoPool = &go.AddComponent<CargoSpawnPool>();
    }

    std::shared_ptr<engine::Prefab> red = Model("coal red");
    std::shared_ptr<engine::Prefab> blue = Model("coal blue");
    engine::Pool* pool = nullptr;
    CargoSpawnPool* cargoPool = nullptr;
};

TEST_F(CargoSpawnPoolTest, TheTemplateFollowsTheDestinationElseTheKindsFirst) {
    const sy::Cargo coal = sy::cargo::Make("COAL");
    EXPECT_EQ(cargoPool->GetPrefab(coal, Destination("2")), blue);
    EXPECT_EQ(cargoPool->GetPrefab(coal, Destination("7")), red);
    EXPECT_EQ(cargoPool->GetPrefab(coal, Destination::Default()), red);
    // BARE has a row but no models, so there is no first template to fall back to and the result
    // is null.
    EXPECT_EQ(cargoPool->GetPrefab(sy::cargo::Make("BARE"), Destination("1")), nullptr);

    sy::TrainCargo& piece = CargoSpawnPool::StaticCreate(coal, Destination("2"));
    // A created object bears its prefab's name, which shows that the blue template was used.
    EXPECT_EQ(piece.gameObject().name, "coal blue");
    EXPECT_TRUE(pool->IsSpawned(piece.gameObject()));
}

TEST_F(CargoSpawnPoolTest, AKindWithoutAModelGivesAnEmptyPieceThatIsHandedOutAgain) {
    engine::LogCapture log;
    // NOPE has no row at all, while BARE has a row without models; both must end in the same kind
    // of empty piece.
    for (const char* kind : {"NOPE", "BARE"}) {
        SCOPED_TRACE(kind);
        sy::TrainCargo& piece = cargoPool->Create(sy::cargo::Make(kind), Destination("1"));
        EXPECT_EQ(piece.gameObject().name, CargoSpawnPool::EMPTY_CARGO_NAME);
        EXPECT_TRUE(piece.gameObject().activeSelf());
        EXPECT_TRUE(pool->IsSpawned(piece.gameObject()));
        CargoSpawnPool::StaticReturn(piece);
        eng().Frame(1.0 / 60);
        EXPECT_EQ(pool->SpawnedCount(), 0);
        EXPECT_EQ(pool->IdleCount(), 1);
        // Kind and destination may differ from the first request, since empty pieces share one
        // template. The loop keeps one pool, so the second pass also starts with the piece left
        // idle by the first, and the idle count stays at 1 after each return.
        EXPECT_EQ(&cargoPool->Create(sy::cargo::Make("BARE"), Destination("2")), &piece);
        CargoSpawnPool::StaticReturn(piece);
    }
    // A kind outside the cargo table is an error; copying the empty piece is none.
    EXPECT_TRUE(log.Contains("NOPE"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), log.Count(engine::LogLevel::Error, "NOPE"));
}

TEST_F(CargoSpawnPoolTest, AReturnedPieceLeavesItsCarriageAndIsHandedOutAgain) {
    engine::GameObject::Create("CargoDelivery").AddComponent<sy::CargoDeliveryManager>();
    auto& carriage = engine::GameObject::Create("Carriage").AddComponent<sy::Carriage>();
    carriage.HandOut();
    sy::TrainCargo& piece = sy::carriage_cargo::AddCargoUnits(carriage, sy::cargo::Make("COAL"));
    EXPECT_EQ(piece.attachedTo(), &carriage);
    EXPECT_EQ(piece.transform().parent(), &carriage.transform());

    carriage.ClearCargo();
    // No frame runs between clearing and these checks: the piece is detached and idle as soon as
    // ClearCargo returns.
    EXPECT_EQ(piece.attachedTo(), nullptr);
    EXPECT_FALSE(pool->IsSpawned(piece.gameObject()));
    EXPECT_EQ(pool->IdleCount(), 1);

    // Neither this call nor the loading above names a destination, so both resolve to the same
    // model and the idle piece fits.
    sy::TrainCargo& again = CargoSpawnPool::StaticCreate(sy::cargo::Make("COAL"));
    // Comparing addresses proves reuse; a newly built piece would also have left the idle count at
    // 1.
    EXPECT_EQ(&again, &piece);
    EXPECT_EQ(pool->IdleCount(), 0);
}

}  // namespace
