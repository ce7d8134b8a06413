#pragma once
// The level-up steps that move the map camera to the location that levels up:
// - LocationLevelUpCentreOnLocation: puts the location at a viewport point ("screenPosToCenter", one point
//   per screen shape); skipped when the camera would move less than "skipWithinDistance" world units.
// - LocationLevelUpZoomIntoLocation: zooms to "zoom" (a camera zoom state) and plays "sfxOnZoom"; skipped
//   when the camera is already at that zoom.
// - LocationLevelUpFocusLocation and LocationLevelUpSelect: focus the location and zoom to it.
#include <string>

#include "mapscreens/effects/timed_map_effect.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace sy {

class LocationLevelUpCentreOnLocation : public LocationLevelUpEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, MapTileLocation* newLocation) override;
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;

    CameraZoomSettings::ViewportPosition screenPosToCenter{0.5f, 0.45f};
    float skipWithinDistance = 0.5f;
};

class LocationLevelUpZoomIntoLocation : public LocationLevelUpEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, MapTileLocation* newLocation) override;
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;

    CameraZoomSettings::ZoomState zoom = CameraZoomSettings::ZoomState::CLOSEUP;
    std::string sfxOnZoom;
};

class LocationLevelUpFocusLocation : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;
};

class LocationLevelUpSelect : public LocationLevelUpEffect {
  public:
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, MapTileLocation*) override { return false; }
    void StartEffect(MapEffectContext& ctx, MapTileLocation* newLocation) override;
};

/// Reads a viewport position authored as {"landscape": [x, y], "portrait": [x, y]} or a bare [x, y].
CameraZoomSettings::ViewportPosition ReadViewportPosition(const engine::FieldReader& r, const char* key,
                                                          CameraZoomSettings::ViewportPosition fallback);
/// Reads a zoom state authored as its number.
CameraZoomSettings::ZoomState ReadZoomState(const engine::FieldReader& r, const char* key,
                                            CameraZoomSettings::ZoomState fallback);

}  // namespace sy
