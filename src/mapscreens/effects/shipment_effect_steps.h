#pragma once
// The steps of a new shipment route's birth and of the factories' hurry after a level-up:
// - ShipmentEffectCentreOnCity: puts the route's home city at "screenPosToCenter"; skipped within
//   "skipWithinDistance" world units.
// - ShipmentEffectZoomToCity: zooms to "zoom"; skipped when already there.
// - ShipmentEffectAddTrain: drops the route's train onto the first tile of its path, "positionOnSpawningTile"
//   of the way across, with "trainDropSound", and reveals it.
// - ShipmentEffectExitEditMode: leaves the edit mode through the level-up (skipped outside it).
// - HurryShipmentEffectCentreOnFactory: when a home city of the routes is off screen (outside
//   "onScreenViewport"), centres the factories' mean position at "screenPosToCenter" with "zoomState".
#include <string>

#include "engine/math/types.h"
#include "mapscreens/effects/timed_map_effect.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace sy {

class ShipmentEffectCentreOnCity : public NewShipmentEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    void EndEffect() override {}
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper* route) override;
    void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) override;

    CameraZoomSettings::ViewportPosition screenPosToCenter{0.5f, 0.45f};
    float skipWithinDistance = 0.5f;
};

class ShipmentEffectZoomToCity : public NewShipmentEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    void EndEffect() override {}
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper* route) override;
    void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) override;

    CameraZoomSettings::ZoomState zoom = CameraZoomSettings::ZoomState::CLOSEUP;
};

class ShipmentEffectAddTrain : public NewShipmentEffect {
  public:
    static constexpr int TILE_INDEX_TO_SPAWN_ON = 1;

    void Read(const engine::FieldReader& r) override;
    void EndEffect() override {}
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext&, ShipmentTransitHelper*) override { return false; }
    void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper* route) override;

    float positionOnSpawningTile = 0.5f;
    std::string trainDropSound;
};

class ShipmentEffectExitEditMode : public NewShipmentEffect {
  public:
    void EndEffect() override {}
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, ShipmentTransitHelper*) override;
    void StartEffect(MapEffectContext& ctx, ShipmentTransitHelper*) override;
};

class HurryShipmentEffectCentreOnFactory : public HurryShipmentsEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    void EndEffect() override {}
    bool HasEffectFinished() override { return true; }
    bool ShouldSkip(MapEffectContext& ctx, const Routes& routes, const Factories& factories) override;
    void StartEffect(MapEffectContext& ctx, const Routes& routes, const Factories& factories) override;

    CameraZoomSettings::ViewportPosition screenPosToCenter{0.5f, 0.45f};
    /// min x, min y, max x, max y.
    engine::Vector4 onScreenViewport{-0.1f, -0.1f, 1.1f, 1.1f};
    CameraZoomSettings::ZoomState zoomState = CameraZoomSettings::ZoomState::CLOSEUP;
};

}  // namespace sy
