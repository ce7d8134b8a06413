// The round's statistics, score and cargo: every assembled round counts what happens in it, scores the
// carriages that leave by their right exits, loads cargo onto new trains and delivers it, takes reward
// containers, and writes its results into the save when it is finished.
#include <memory>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/cargo_assignment.h"
#include "round/cargo_delivery.h"
#include "round/cargo_round_link.h"
#include "round/cargo_spawn_pool.h"
#include "round/container_collection_manager.h"
#include "round/level_stats.h"
#include "round/level_stats_progress_link.h"
#include "round/round_assembly.h"
#include "round/round_statistics_feeds.h"
#include "round/scoring_data.h"
#include "round/scoring_system.h"

namespace sy {
namespace {

constexpr const char* CARGO_POOL_OBJECT_NAME = "CargoSpawnPool";

template <typename T>
T& Ensure(engine::GameObject& go) {
    if (T* found = go.GetComponent<T>()) return *found;
    return go.AddComponent<T>();
}

void AddStatistics(engine::GameObject& round) {
    // Links first: the statistics read the city's level through them when they start.
    Ensure<RoundProgressLinks>(round);
    Ensure<RoundCargoLink>(round);
    if (!engine::FindObjectOfType<CargoSpawnPool>(true)) {
        engine::GameObject& pool = engine::GameObject::Create(CARGO_POOL_OBJECT_NAME);
        pool.AddComponent<engine::Pool>().poolName = CARGO_POOL_OBJECT_NAME;
        pool.AddComponent<CargoSpawnPool>();
    }
    if (!engine::FindObjectOfType<GameScoringSystem>(true)) {
        GameMultiplierScoringSystem& scoring = round.AddComponent<GameMultiplierScoringSystem>();
        // No scene gives point values to an assembled round: the default ones.
        scoring.scoringData = std::make_shared<GameScoringData>();
    }
    if (!engine::FindObjectOfType<LevelStats>(true)) round.AddComponent<LevelStats>();
    if (!engine::FindObjectOfType<CargoDeliveryManager>(true)) round.AddComponent<CargoDeliveryManager>();
    if (!engine::FindObjectOfType<ContainerCollectionManager>(true))
        round.AddComponent<ContainerCollectionManager>();
    if (!engine::FindObjectOfType<GameCargoManager>(true)) round.AddComponent<GameCargoManager>();
    // After the cargo manager: a new train is loaded before it is counted.
    Ensure<RoundStatisticsFeeds>(round);
}

[[maybe_unused]] const bool kRegistered =
    RoundAssembly::RegisterPart("RoundStatistics", RoundAssembly::ROUND_SERVICES, AddStatistics);

}  // namespace
}  // namespace sy
