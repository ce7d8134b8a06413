#pragma once
// EditModeNewLocationEffectZoomToShowAll: the camera takes in every newly connected location at once: it
// centres on the mean of their world positions, put at `screenPosToCenter` (the point for the screen's
// orientation), at the zoom `zoomState`. It finishes as soon as it starts. The camera is moved through
// the locations' camera hook (the map camera's panning controller fills it).
//
// Fields: those of the effect, and "zoomState" (the camera controller's zoom state, default 0: close up),
// "screenPosToCenter" {"landscape": {"x","y"}, "portrait": {"x","y"}} (default (0.5, 0.45) for both).
#include "tiles/editmode/edit_mode_new_location_effect.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

class EditModeNewLocationEffectZoomToShowAll : public EditModeNewLocationEffect {
  public:
    static constexpr int ZOOM_CLOSEUP = 0;

    void Read(const engine::FieldReader& r) override;

    bool HasEffectFinished() const override { return true; }
    void StartEffect(const std::vector<MapTileLocation*>& locations) override;
    /// The mean of the locations' world positions (the origin for none).
    static engine::Vector3 CentreOf(const std::vector<MapTileLocation*>& locations);

    int zoomState = ZOOM_CLOSEUP;
    MapTileLocation::ViewportPosition screenPosToCenter{{0.5f, 0.45f}, {0.5f, 0.45f}};
};

}  // namespace sy
