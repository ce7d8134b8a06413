#include "tiles/bags/tutorial_enabled_gacha_bag.h"

#include "worldmap/world_map.h"

namespace sy {

void TutorialEnabledGachaBag::AttemptToPlayTutorial() {
    if (tutorialToRunOnBagGiven.empty() || !tutorialQueue || !WorldMap::instance()) return;
    tutorialQueue(tutorialToRunOnBagGiven);
}

}  // namespace sy
