/*
 * Replaces the base's switching of the whole object with enabling or disabling the map location it
 * refers to.
 */
#include "tutorials/flagged/tutorial_flagged_location.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedLocation);

void TutorialFlaggedLocation::Start() {
    if (!location.IsAlive()) location = gameObject().GetComponentInChildren<MapTileLocation>(true);
    TutorialFlaggedObject::Start();
}

void TutorialFlaggedLocation::DidShow() {
    // Repeated flag checks land here, so a location that is already enabled is left alone.
    if (MapTileLocation* l = location.Get(); l && !l->isLocationEnabled) l->EnableLocation();
}

void TutorialFlaggedLocation::DidHide() {
    if (MapTileLocation* l = location.Get(); l && l->isLocationEnabled) l->DisableLocation();
}

}  // namespace sy
