/*
 * Reads the camera settings of the map tutorials' steps from JSON and finds the cities and map
 * locations those steps refer to. A step's path becomes a CityLocation through CityAt, which
 * FocusOn turns into a camera move and MapLocationOf into the object on the map. The functions
 * keep no state of their own; the city cache belongs to the caller.
 */
#include "tutorials/mapsteps/tutorial_map_step_reading.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/math/json.h"
#include "mapscreens/states/state_location_detail.h"
#include "tiles/editmode/edit_mode_location_selected.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy::tutorial_map_steps {

namespace {

using ZoomState = CameraZoomSettings::ZoomState;

// Serves both spellings of a zoom state, the name and the number. "CURRENT" is a second name for
// CURRENT_ZOOM, so a search by number gives the same state whichever entry it meets.
constexpr std::array<std::pair<std::string_view, ZoomState>, 10> kTutorialZoomStateNames{{
    {"CLOSEUP", ZoomState::CLOSEUP},
    {"PLAYER_ZOOM_MIN", ZoomState::PLAYER_ZOOM_MIN},
    {"STANDARD", ZoomState::STANDARD},
    {"PLAYER_ZOOM_MAX", ZoomState::PLAYER_ZOOM_MAX},
    {"AFAR", ZoomState::AFAR},
    {"CAMERA_LIMIT", ZoomState::CAMERA_LIMIT},
    {"FOCUSED", ZoomState::FOCUSED},
    {"UNFOCUSED", ZoomState::UNFOCUSED},
    {"CURRENT_ZOOM", ZoomState::CURRENT_ZOOM},
    {"CURRENT", ZoomState::CURRENT_ZOOM},
}};

// Gives the fallback only when the key is absent; a value that is present but matches nothing is
// an error. Names must match in case, so "closeup" is refused.
ZoomState ReadTutorialZoomState(const engine::FieldReader& r, std::string_view key, ZoomState fallback) {
    if (!r.Has(key)) return fallback;
    const nlohmann::json& v = r.json().at(key);
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        // Comparing with the table keeps a number that is no listed state from being cast into the
        // enum.
        for (const auto& [name, state] : kTutorialZoomStateNames)
            if (static_cast<int>(state) == n) return state;
    } else if (v.is_string()) {
        const std::string text = v.get<std::string>();
        for (const auto& [name, state] : kTutorialZoomStateNames)
            if (name == text) return state;
    }
    // Also reached by other JSON types, such as the float 2.0. No return follows, so this relies
    // on Fail not coming back.
    r.Fail(key, "is no zoom state: " + v.dump());
}

}  // namespace

// Loads on first use into the caller's cache. Once that is filled the path is no longer looked at,
// so each path needs a cache of its own; a load that gave null is tried again on the next call.
std::shared_ptr<CityLocation> CityAt(const std::string& path, std::shared_ptr<CityLocation>& cache) {
    if (!cache && !path.empty()) cache = engine::Resources::Load<CityLocation>(path);
    return cache;
}

void ReadZoomSettings(const engine::FieldReader& outer, CameraZoomSettings::ZoomAndPanSettings& out) {
    if (!outer.Has("zoomSettings")) return;
    const engine::FieldReader r = outer.Child("zoomSettings");
    r.Read("viewportPosition", out.viewportPosition);
    // The current value serves as fallback, so defaults set by the caller before reading survive
    // an absent key.
    out.zoomState = ReadTutorialZoomState(r, "zoomState", out.zoomState);
    r.Read("zoomDelta", out.zoomDelta);
    r.Read("overrideForPortait", out.overrideForPortait);
    r.Read("portrait_viewportPosition", out.portrait_viewportPosition);
    out.portrait_zoomState = ReadTutorialZoomState(r, "portrait_zoomState", out.portrait_zoomState);
    r.Read("portrait_zoomDelta", out.portrait_zoomDelta);
}

void FocusOn(const CityLocation& location, CameraZoomSettings::ZoomAndPanSettings& zoom) {
    // The location stores a grid coordinate, while the zoom needs the cell's position on the map.
    zoom.Zoom(WorldMap::GetCellPosition(location.coordinate));
}

MapTileLocation* MapLocationOf(const CityLocation& location) {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (!registry) return nullptr;
    for (const engine::Ref<MapTileLocation>& ref : registry->locations)
        if (MapTileLocation* l = ref.Get(); l && l->locationData.get() == &location) return l;
    return nullptr;
}

// The detail screen takes precedence. If it exists but has nothing focused, the search goes on to
// the edit mode's selection, and null means that neither has a location.
MapTileLocation* FocusedLocation() {
    if (const State_LocationDetail* detail = State_LocationDetail::instance())
        if (MapTileLocation* l = detail->focusedLocation()) return l;
    if (const EditModeLocationSelected* selection = EditModeLocationSelected::instance())
        return selection->focusedLocation();
    return nullptr;
}

}  // namespace sy::tutorial_map_steps
