#pragma once
// Reading and looking-up helpers shared by the map's step components: a city named by its resource path,
// the camera's zoom-and-pan settings, and the location the player has focused (in the location view, else
// in the edit mode's selection).
#include <memory>
#include <string>

#include "engine/assets/field_reader.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace sy {

class CityLocation;
class MapTileLocation;

namespace tutorial_map_steps {

/// The city at `path` ("cities/Bruges"), loaded once into `cache`; null (logged by the loader) when there
/// is none or no path is given.
std::shared_ptr<CityLocation> CityAt(const std::string& path, std::shared_ptr<CityLocation>& cache);

/// Reads "zoomSettings" into `out` when present: "viewportPosition" [x, y], "zoomState" (a zoom name such
/// as "STANDARD" or its number), "zoomDelta", and the portrait overrides "overrideForPortait",
/// "portrait_viewportPosition", "portrait_zoomState", "portrait_zoomDelta".
void ReadZoomSettings(const engine::FieldReader& r, CameraZoomSettings::ZoomAndPanSettings& out);

/// Centres the map camera on the location's cell with `zoom`.
void FocusOn(const CityLocation& location, CameraZoomSettings::ZoomAndPanSettings& zoom);

/// The map object of a city's data, or null.
MapTileLocation* MapLocationOf(const CityLocation& location);

/// The location-detail state's focused location, else the edit-mode selection's; null with neither.
MapTileLocation* FocusedLocation();

}  // namespace tutorial_map_steps
}  // namespace sy
