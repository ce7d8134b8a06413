// The round's statistics, score and cargo: every assembled round counts what happens in it, scores the
// carriages that leave by their right exits, loads cargo onto new trains and delivers it, takes reward
// containers, and writes its results into the save when it is finished.
#include <memory>

#include "core/utils/game_object_utils.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_collection_manager.h"
#include "round/cargo/game_cargo_manager.h"
#include "round/cargo/round_cargo_link.h"
#include "round/scoring/game_scoring_data.h"
#include "round/scoring/game_scoring_system.h"
#include "round/scoring/level_stats.h"
#include "round/scoring/level_stats_progress_link.h"
#include "round/scoring/round_statistics_feeds.h"

namespace sy {
namespace {

constexpr const char* CARGO_POOL_OBJECT_NAME = "CargoSpawnPool";

}  // namespace

void round_parts::AddStatistics(engine::GameObject& round) {
    // Links first: the statistics read the city's level through them when they start.
    GameObjectUtils::GetOrAddComponent<RoundProgressLinks>(round);
    GameObjectUtils::GetOrAddComponent<RoundCargoLink>(round);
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
    LevelStats& stats = RoundAssembly::EnsureInScene<LevelStats>(round);
    RoundContext& context = RoundContext::On(round);
    context.SetLevelStats(stats);
    stats.SetRound(context);
    RoundAssembly::EnsureInScene<CargoDeliveryManager>(round);
    // The Game scene places the cargo pieces (with the container spawn data its rounds use); they join
    // the round, so that they find its launch and its events through it.
    ContainerCollectionManager& containers = RoundAssembly::EnsureInScene<ContainerCollectionManager>(round);
    if (!containers.transform().IsChildOf(round.transform()))
        containers.transform().SetParent(&round.transform());
    containers.SetRound(context);
    GameCargoManager& cargoManager = RoundAssembly::EnsureInScene<GameCargoManager>(round);
    if (!cargoManager.transform().IsChildOf(round.transform()))
        cargoManager.transform().SetParent(&round.transform());
    cargoManager.JoinRound(context);
    // After the cargo manager: a new train is loaded before it is counted.
    GameObjectUtils::GetOrAddComponent<RoundStatisticsFeeds>(round);
}

}  // namespace sy
