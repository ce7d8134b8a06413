// The round's extras join every assembled round: the star-power bar, the pace it quickens, the collector
// that flies collected stars away, the boost manager, and the pickup provider with its counter. Levels
// bring their own spawn points and night lights as templates (createPrefabsInScene).
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_assembly.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_parts.h"
#include "round/boosts/boost_manager.h"
#include "round/collect/animated_star_collector.h"
#include "round/pickups/pickup_provider.h"
#include "round/pickups/target_pickup_counter.h"
#include "round/stars/boost_game_pace.h"
#include "round/stars/star_power_controller.h"

namespace sy {
void round_parts::AddExtras(engine::GameObject& round) {
    RoundAssembly::EnsureInScene<StarPowerController>(round);
    RoundAssembly::EnsureInScene<BoostGamePace>(round);
    if (!engine::FindObjectOfType<AnimatedStarCollector>(true)) {
        // Without a HUD the stars fly to the middle of the level and are gone when they arrive.
        auto& collector = engine::GameObject::Create("StarCollector", &round.transform())
                              .AddComponent<AnimatedStarCollector>();
        collector.collectionAnimData.destroyTargetOnCompletion = true;
    }
    RoundContext::On(round).SetBoosts(&RoundAssembly::EnsureInScene<BoostManager>(round));
    RoundAssembly::EnsureInScene<PickupProvider>(round);
    RoundAssembly::EnsureInScene<TargetPickupCounter>(round);
}

}  // namespace sy
