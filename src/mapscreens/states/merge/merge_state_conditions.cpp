/*
 * Gathers the blocking conditions from the map, the camera, the state classes and the level-up
 * manager into one answer, leaving at the first that blocks. A missing camera, location detail or
 * level-up manager counts as not blocking.
 */
#include "mapscreens/states/merge/merge_state_conditions.h"

#include "engine/object/world.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "mapscreens/states/merge/merge_user_profiles_panel.h"
#include "mapscreens/states/state_location_detail.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

bool MergeStateConditions::CanShowMergeState(const MapContext* map) {
    if (MapContext::IsMapTutorialQueuedOrRunningOn(map)) return false;
    if (MapContext::IsEditing(map)) return false;
    if (const WorldPanning* camera = WorldPanning::instance();
        camera && camera->IsBlocked(WorldPanning::FACTORY))
        return false;
    if (const State_LocationDetail* detail = State_LocationDetail::instance(); detail && detail->IsFocused())
        return false;
    if (StateManager::IsPushingHierarchy) return false;
    if (const auto* levelUp = engine::FindObjectOfType<LocationLevelUpManager>();
        levelUp && levelUp->IsShowingLocationLevelUp())
        return false;
    // This has to stay last, because Ignoring can use up one of the stored ignore count. Asked
    // earlier, it would spend the count while something else keeps the window away anyway.
    return !MergeUserProfilesPanel::Ignoring();
}

}  // namespace sy
