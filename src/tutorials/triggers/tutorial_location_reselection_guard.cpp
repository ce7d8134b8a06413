/*
 * Adapts the general location guard to scene data, where the location is only a name. The guard's
 * questions are answered by callbacks set on waking, while its own start is put off until the name
 * can be looked up among the map's locations. Update makes that attempt each frame, starts the
 * base guard once, and from then on passes every update to it.
 */
#include "tutorials/triggers/tutorial_location_reselection_guard.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_REGISTER_COMPONENT_AS(TutorialLocationReselectionGuard, "ForceLocationReselectionUntilTutorialCondition");

void TutorialLocationReselectionGuard::Read(const engine::FieldReader& r) {
    r.Read("mapLocation", mapLocationName);
    r.Read("deselectionDuration", deselectionDuration);
    if (deselectionDuration < 0.0f) r.Fail("deselectionDuration", "must be 0 or more");
    if (r.Has("tutorialCondition")) tutorialCondition.Read(r.Child("tutorialCondition"));
    // Tested outside the Has check, so a missing "tutorialCondition" fails as well as one without
    // a tutorial.
    if (!tutorialCondition.tutorialToPlay)
        r.Fail("tutorialCondition", "names no tutorial ('tutorialToPlay'); the guard would never let go");
}

void TutorialLocationReselectionGuard::Awake() {
    // Both callbacks look at the condition when they are called, so the guard sees progress made
    // after waking.
    tutorialCompleted = [this] { return tutorialCondition.IsCompleted(); };
    conditionsMet = [this] { return tutorialCondition.AreConditionsMet(); };
}

bool TutorialLocationReselectionGuard::Resolve() {
    if (mapLocation.IsSet()) return true;
    const WorldMapLocations* registry = WorldMapLocations::instance();
    // Not an error: the component stays enabled and Update tries again next frame.
    if (!registry || !WorldMapLocations::IsInitialised()) return false;
    for (const auto& l : registry->locations)
        if (MapTileLocation* loc = l.Get(); loc && loc->GetLocationName() == mapLocationName) {
            mapLocation = *loc;
            return true;
        }
    engine::Log::Error(this,
                       "ForceLocationReselectionUntilTutorialCondition: field 'mapLocation' names '{0}', "
                       "no location of the map; the guard is switched off",
                       mapLocationName);
    // By now the locations are known, so a name without a match is final. Disabling ends the
    // retries and keeps the error from being logged each frame.
    SetEnabled(false);
    return false;
}

// Left empty on purpose: without this override the base start would run before mapLocation is set.
void TutorialLocationReselectionGuard::Start() {
    // The guard's own first look waits for the map's locations (see Update).
}

void TutorialLocationReselectionGuard::Update() {
    if (!started_) {
        if (!Resolve()) return;
        started_ = true;
        ForceLocationReselectionUntilTutorialCondition::Start();
        // The base start may switch the guard off; its update must not run in that same frame
        // then.
        if (!enabled()) return;
    }
    ForceLocationReselectionUntilTutorialCondition::Update();
}

}  // namespace sy
