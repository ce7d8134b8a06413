// A location's level-up display: every firework once, the first after the wait on connection, the others
// one by one, each in the "Fireworks" pool above the location.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "presentation/map/fireworks_controller.h"
#include "support/engine_fixture.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"

namespace {

constexpr double FRAME = 0.01;

class FireworksTest : public testing_support::EngineTest {};

TEST_F(FireworksTest, ALevelUpFiresEveryFireworkOnceAfterTheWait) {
    auto& controller = engine::GameObject::Create("Fireworks").AddComponent<sy::FireworksController>();
    ASSERT_EQ(controller.fireworks.size(), 3u);  // the bursts made when none are authored
    engine::GameObject& go = engine::GameObject::Create("Mons");
    go.transform().SetPosition({30.0f, 0.0f, 40.0f});
    auto& location = go.AddComponent<sy::MapTileLocation>();
    eng().Frame(FRAME);

    sy::FireworksController::OnPlayLevelUpParticlesForLocation().Invoke(location);
    EXPECT_EQ(controller.runningDisplays(), 1);
    double t = 0.0, first = -1.0;
    for (int i = 0; i < 1000 && controller.runningDisplays() > 0; ++i) {
        eng().Frame(FRAME);
        t += FRAME;
        if (first < 0.0 && controller.fired() > 0) first = t;
    }
    EXPECT_EQ(controller.fired(), 3);
    EXPECT_GE(first, 1.0 - FRAME);
    EXPECT_LE(first, 1.4 + FRAME);
    engine::Pool* pool = engine::PoolManager::TryFind(sy::FireworksController::SPAWN_POOL_NAME);
    ASSERT_NE(pool, nullptr);
    // Each burst goes back to the pool a few seconds after it was fired; the last ones are still out.
    EXPECT_GE(pool->SpawnedCount(), 1);
    EXPECT_LE(pool->SpawnedCount(), 3);
}

TEST_F(FireworksTest, ADisabledControllerIgnoresLevelUps) {
    auto& controller = engine::GameObject::Create("Fireworks").AddComponent<sy::FireworksController>();
    auto& location = engine::GameObject::Create("Mons").AddComponent<sy::MapTileLocation>();
    controller.SetEnabled(false);
    sy::FireworksController::OnPlayLevelUpParticlesForLocation().Invoke(location);
    EXPECT_EQ(controller.runningDisplays(), 0);
}

}  // namespace
