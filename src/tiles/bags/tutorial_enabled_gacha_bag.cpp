/*
 * Passes the bag's tutorial name to the world map's queue, and does nothing when no name or no
 * queue is set.
 */
#include "tiles/bags/tutorial_enabled_gacha_bag.h"

#include "tiles/map_context.h"
#include "worldmap/world_map.h"

namespace sy {

void TutorialEnabledGachaBag::AttemptToPlayTutorial() {
    if (tutorialToRunOnBagGiven.empty()) return;
    WorldMap* map = WorldMap::instance();
    // The map may not exist yet when a bag gives something, so a null context is allowed here.
    const MapContext* context = map ? map->gameObject().GetComponent<MapContext>() : nullptr;
    if (const auto& queue = MapContext::GatesOf(context).queueTutorialIfNew) queue(tutorialToRunOnBagGiven);
}

}  // namespace sy
