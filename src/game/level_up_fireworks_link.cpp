// The level-up sequence of the world map (mapscreens) celebrates a location with the map's fireworks
// (presentation): when a scene with a level-up manager has loaded, its fireworks step is pointed at the
// fireworks of the map's displays.
#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "presentation/map/fireworks_controller.h"

namespace sy {
namespace {

void InstallLevelUpFireworks(engine::Engine& eng) {
    // Lives as long as the process.
    static engine::Subscription loaded;
    if (loaded.IsActive()) return;
    loaded = eng.scenes().sceneLoaded.Subscribe([](engine::Scene&, engine::LoadSceneMode) {
        for (LocationLevelUpManager* manager : engine::FindObjectsOfType<LocationLevelUpManager>())
            if (!manager->context.playLevelUpParticles)
                manager->context.playLevelUpParticles = [](MapTileLocation& location) {
                    FireworksController::OnPlayLevelUpParticlesForLocation().Invoke(location);
                };
    });
}

[[maybe_unused]] const bool kLevelUpFireworksLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine& eng) { InstallLevelUpFireworks(eng); });

}  // namespace
}  // namespace sy
