/*
 * Makes a level-up in the loaded scenes set off the map's fireworks, by filling the particle
 * callback of each level-up manager found after a scene load, unless that manager already has one.
 */
#include "game/level_up_fireworks_link.h"

#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "presentation/map/fireworks_controller.h"

namespace sy {

void LevelUpFireworksLink::Install(engine::Engine& eng) {
    // Lives as long as the process.
    static engine::Subscription loaded;
    // The handler is registered once for the process: a second call finds the subscription active
    // and leaves.
    if (loaded.IsActive()) return;
    loaded = eng.scenes().sceneLoaded.Subscribe([](engine::Scene&, engine::LoadSceneMode) {
        for (LocationLevelUpManager* manager : engine::FindObjectsOfType<LocationLevelUpManager>())
            if (!manager->context.playLevelUpParticles)
                manager->context.playLevelUpParticles = [](MapTileLocation& location) {
                    FireworksController::OnPlayLevelUpParticlesForLocation().Invoke(location);
                };
    });
}
}  // namespace sy
