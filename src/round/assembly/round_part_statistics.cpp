// The round's statistics, score and cargo: every assembled round counts what happens in it, scores the
// carriages that leave by their right exits, loads cargo onto new trains and delivers it, takes reward
// containers, and writes its results into the save when it is finished.
#include <memory>

#include "core/utils/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/cargo_spawn_pool.h"
#include "round/cargo/container_collection_manager.h"
#include "round/cargo/container_spawn_data.h"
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
// The reward containers every round may bring: their spawn rules, and the cargo kind they travel as.
constexpr const char* CONTAINER_SPAWN_DATA = "round/cargo/container_spawn";
constexpr const char* CONTAINER_CARGO = "CARGO_CONTAINER";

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
    ContainerCollectionManager& containers = RoundAssembly::EnsureInScene<ContainerCollectionManager>(round);
    containers.SetRound(context);
    if (containers.acceptableContainerCargoTypes.empty())
        containers.acceptableContainerCargoTypes.push_back(cargo::Make(CONTAINER_CARGO));
    // Made with the round (not placed in the scene), so that it starts knowing its round's launch.
    GameCargoManager& cargoManager = RoundAssembly::EnsureInScene<GameCargoManager>(round);
    if (cargoManager.cargoSpawnDataSelector.tokenSpawnData.empty()) {
        GameCargoManager::SpawnDataSelector::TutorialFlaggedPickupSpawnData containerSpawns;
        containerSpawns.spawnData = engine::Resources::Load<ContainerSpawnData>(CONTAINER_SPAWN_DATA);
        if (containerSpawns.spawnData)
            cargoManager.cargoSpawnDataSelector.tokenSpawnData.push_back(std::move(containerSpawns));
        else
            engine::Log::Error("No container spawn data '{0}': no containers this round",
                               CONTAINER_SPAWN_DATA);
    }
    // After the cargo manager: a new train is loaded before it is counted.
    GameObjectUtils::GetOrAddComponent<RoundStatisticsFeeds>(round);
}

}  // namespace sy
