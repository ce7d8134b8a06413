// The round's extras join every assembled round: the star-power bar, the pace it quickens, the collector
// that flies collected stars away, and the boost manager.
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "round/assembly/round_assembly.h"
#include "round/boosts/boost_manager.h"
#include "round/collect/animated_star_collector.h"
#include "round/stars/boost_game_pace.h"
#include "round/stars/star_power_controller.h"

namespace sy {
namespace {

void AddExtras(engine::GameObject& round) {
    RoundAssembly::EnsureInScene<StarPowerController>(round);
    RoundAssembly::EnsureInScene<BoostGamePace>(round);
    if (!engine::FindObjectOfType<AnimatedStarCollector>(true)) {
        // Without a HUD the stars fly to the middle of the level and are gone when they arrive.
        auto& collector = engine::GameObject::Create("StarCollector", &round.transform())
                              .AddComponent<AnimatedStarCollector>();
        collector.collectionAnimData.destroyTargetOnCompletion = true;
    }
    RoundAssembly::EnsureInScene<BoostManager>(round);
}

[[maybe_unused]] const bool kRegistered =
    RoundAssembly::RegisterPart("RoundExtras", RoundAssembly::ROUND_EXTRAS, AddExtras);

}  // namespace
}  // namespace sy
