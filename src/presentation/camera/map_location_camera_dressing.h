#pragma once
// MapLocationCameraDressing: gives the world map's locations their camera-aware parts as they appear: each
// name plate (the location's "Label") grows with the map camera's zoom so names stay readable from afar
// (ScaleOnCameraDistance), as does each factory's name plate, and each town (its "Town") shrinks out of the
// way of the track while the layout is edited, rippling out from the view's focus (ScaleWorldOnEdit).
//
// Authored fields (World scene): "labelScale" (the fields of ScaleOnCameraDistance), "townOnEdit" (the
// fields of ScaleWorldOnEdit).
#include <memory>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class ScaleOnCameraDistance;
class ScaleWorldOnEdit;
class WorldPanning;

class MapLocationCameraDressing : public engine::Behaviour {
  public:
    MapLocationCameraDressing();
    MapLocationCameraDressing(const MapLocationCameraDressing& other);
    ~MapLocationCameraDressing() override;

    void Read(const engine::FieldReader& r);

    /// Dresses every location that has not been dressed; how many it dressed.
    int DressLocations();

  protected:
    void LateUpdate() override;

  private:
    /// Gives a name plate its zoom-following scale; false when it has one.
    bool DressLabel(engine::Transform& label, WorldPanning* panning);
    static constexpr int LOOK_EVERY_FRAMES = 30;
    int framesToNextLook_ = 0;
    bool dressedOnce_ = false;
    std::unique_ptr<ScaleOnCameraDistance> labelScale_;
    std::unique_ptr<ScaleWorldOnEdit> townOnEdit_;
};

}  // namespace sy
