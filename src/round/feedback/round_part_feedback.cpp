// The round's feedback joins every assembled round: stopped trains grow impatient, the exits get their
// signs and warning lights, and the flying indicators have their pool and their level's speed. The
// round-wide feedback template brings the touch feedback, the see-through zone and the components every
// train gets (the wrong-track and entrance warnings); spark bags meet only each other.
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/feedback/all_trains/add_train_components_to_all_trains.h"
#include "round/feedback/highlights/track_warning_light_manager.h"
#include "round/feedback/impatience/train_impatience_helper.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/feedback/signs/world_track_bits_creator.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/feedback/flying_indicator.h"
#include "trains/feedback/touch/train_touch_indicator.h"
#include "trains/feedback/train_warning_effect.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

// Resource path of the template; AddRoundWideFeedback loads it once and names it in the error when
// nothing is found there.
constexpr const char* FEEDBACK_TEMPLATE = "round/feedback/round_feedback";

// A TrainTouchIndicator already in the scene counts as proof that the feedback is there, so the
// template is not instantiated a second time. The template therefore has to keep bringing that
// component for this check to work.
void AddRoundWideFeedback(engine::GameObject& round) {
    if (engine::FindObjectOfType<TrainTouchIndicator>(true)) return;
    auto prefab = engine::Resources::Load<engine::Prefab>(FEEDBACK_TEMPLATE);
    if (!prefab) {
        engine::Log::Error(
            "No round feedback template at '{0}'; the round shows no touch or wrong-track feedback",
            FEEDBACK_TEMPLATE);
        // The round goes on without the template; the caller has nothing to handle.
        return;
    }
    engine::GameObject& feedback = engine::Instantiate(*prefab, &round.transform());
    // The adders come from a template and cannot know their round, so it is handed to them here,
    // after the template has been placed under the round.
    for (AddTrainComponentsToAllTrains* adder :
         feedback.GetComponentsInChildren<AddTrainComponentsToAllTrains>(true))
        adder->SetRound(RoundContext::On(round));
}

}  // namespace

void round_parts::AddFeedback(engine::GameObject& round) {
    TrainImpatienceHelper::Register();
    RoundAssembly::EnsureInScene<TrackWarningLightManager>(round);
    if (!engine::FindObjectOfType<WorldTrackBitsCreator>(true)) {
        engine::GameObject& go = engine::GameObject::Create("WorldTrackBits", &round.transform());
        // The object stays inactive while the component is added and lollipopCreator is filled in,
        // so the creator already holds its asset when the object is activated. Without this its
        // start-up could run with an empty lollipopCreator.
        go.SetActive(false);
        go.AddComponent<WorldTrackBitsCreator>().lollipopCreator =
            engine::Resources::Load<TrackLollipopCreator>(WorldTrackBitsCreator::DEFAULT_CREATOR);
        go.SetActive(true);
    }
    // A pool that can already be found under this name is kept; a new one is made under the round
    // just when the lookup fails. The particle pool below follows the same rule.
    if (!engine::PoolManager::TryFind(FlyingIndicator::SPAWN_POOL)) {
        engine::GameObject& pool = engine::GameObject::Create("TrackIndicatorsPool", &round.transform());
        pool.AddComponent<engine::Pool>().poolName = FlyingIndicator::SPAWN_POOL;
    }
    if (!engine::PoolManager::TryFind(TrainWarningEffect::SPAWN_POOL)) {
        engine::GameObject& pool = engine::GameObject::Create("ParticlesPool", &round.transform());
        pool.AddComponent<engine::Pool>().poolName = TrainWarningEffect::SPAWN_POOL;
    }
    // Collisions are switched off pair by pair for layers 0 to 31. The spark layer's pair with
    // itself is skipped, which leaves 31 ignored pairs and lets sparks still hit sparks.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != EmitParticlesOnTrainCollision::SPARK_LAYER)
            engine::Physics::IgnoreLayerCollision(EmitParticlesOnTrainCollision::SPARK_LAYER, layer);
    AddRoundWideFeedback(round);
    // The function captures nothing and looks the level up at each call, so a level that arrives
    // or changes after this point is still picked up. Without a level or its data the multiplier
    // is 1, which leaves speeds unchanged.
    RoundContext::On(round).trains().levelSpeedMultiplier = [] {
        const LevelController* level = LevelController::instance();
        const LevelData* data = level ? level->levelData() : nullptr;
        return data ? data->breadcrumbTrailSpeedMultiplier : 1.0f;
    };
}

}  // namespace sy
