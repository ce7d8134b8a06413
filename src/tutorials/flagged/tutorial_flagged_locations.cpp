/*
 * Read checks and stores the entries, and Attach later turns them into components on the matching
 * map locations. Keeping an entry's JSON with its file and path lets Attach read it a second time,
 * with errors still naming the field.
 */
#include "tutorials/flagged/tutorial_flagged_locations.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tutorials/conditions/show_tutorial_on_location_views.h"
#include "tutorials/flagged/tutorial_flagged_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialFlaggedLocations);

void TutorialFlaggedLocations::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& e : r.Array("locations")) {
        Entry entry;
        entry.location = e.Get<std::string>("location");
        entry.fields = e.json();
        entry.file = e.file();
        entry.path = e.path();
        TutorialFlaggedLocation probe;  // a malformed entry fails the scene's load with its field named
        probe.Read(e);
        locations.push_back(std::move(entry));
    }
}

int TutorialFlaggedLocations::Attach() {
    engine::World* world = engine::World::Current();
    if (!world) return 0;
    int added = 0;
    for (const Entry& entry : locations) {
        MapTileLocation* found = nullptr;
        // Switched-off locations are searched too; if several share the name, the last one found
        // is taken.
        for (MapTileLocation* l : world->FindObjectsOfType<MapTileLocation>(true))
            if (TutorialLocationDataName(*l) == entry.location) found = l;
        if (!found) {
            engine::Log::Error(
                "{0}: field '{1}.location': no location '{2}' on the map; its tutorial flags are left out",
                entry.file, entry.path, entry.location);
            continue;
        }
        engine::GameObject& go = found->gameObject();
        // A location already flagged is skipped, so a second Attach adds nothing to it, and of two
        // entries for one location the first wins.
        if (go.GetComponent<TutorialFlaggedLocation>()) continue;
        auto& flagged = go.AddComponent<TutorialFlaggedLocation>();
        flagged.Read(engine::FieldReader(entry.fields, entry.file, entry.path));
        flagged.location = found;
        // StartListening evaluates at once, so the fields and the location must be in place by
        // now.
        if (!go.activeInHierarchy()) flagged.StartListening();
        ++added;
    }
    return added;
}

}  // namespace sy
