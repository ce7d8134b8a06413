// The round's feedback joins every assembled round: stopped trains grow impatient, the exits get their
// signs and warning lights, and the flying indicators have their pool and their level's speed.
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "round/assembly/round_assembly.h"
#include "round/feedback/highlights/track_warning_light_manager.h"
#include "round/feedback/impatience/train_impatience_helper.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/feedback/signs/world_track_bits_creator.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "trains/feedback/flying_indicator.h"

namespace sy {
namespace {

void AddFeedback(engine::GameObject& round) {
    TrainImpatienceHelper::Register();
    RoundAssembly::EnsureInScene<TrackWarningLightManager>(round);
    if (!engine::FindObjectOfType<WorldTrackBitsCreator>(true)) {
        engine::GameObject& go = engine::GameObject::Create("WorldTrackBits", &round.transform());
        go.SetActive(false);
        go.AddComponent<WorldTrackBitsCreator>().lollipopCreator =
            engine::Resources::Load<TrackLollipopCreator>(WorldTrackBitsCreator::DEFAULT_CREATOR);
        go.SetActive(true);
    }
    if (!engine::PoolManager::TryFind(FlyingIndicator::SPAWN_POOL)) {
        engine::GameObject& pool = engine::GameObject::Create("TrackIndicatorsPool", &round.transform());
        pool.AddComponent<engine::Pool>().poolName = FlyingIndicator::SPAWN_POOL;
    }
    FlyingIndicator::levelSpeedMultiplier = [] {
        const LevelController* level = LevelController::instance();
        const LevelData* data = level ? level->levelData() : nullptr;
        return data ? data->breadcrumbTrailSpeedMultiplier : 1.0f;
    };
}

[[maybe_unused]] const bool kRegistered =
    RoundAssembly::RegisterPart("RoundFeedback", RoundAssembly::ROUND_FEEDBACK, AddFeedback);

}  // namespace
}  // namespace sy
