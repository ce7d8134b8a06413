#pragma once
// MapLocationCameraDressing: gives the world map's locations their camera-aware parts as they appear: each
// name plate (the location's "Label") faces the camera (CameraFacingBillboard) and grows with the map
// camera's zoom so names stay readable from afar (ScaleOnCameraDistance), as does each factory's name
// plate, and each town (its "Town") shrinks out of the way of the track while the layout is edited,
// rippling out from the view's focus (ScaleWorldOnEdit). The map's trains shrink the same way and a factory's
// tall tap box sinks while the layout is edited, so the track round it stays in reach. A factory's coin
// stands over it facing the camera (CameraFacingBillboardWithOffset).
//
// Authored fields (World scene): "labelScale" (the fields of ScaleOnCameraDistance), "townOnEdit" (the
// fields of ScaleWorldOnEdit), "trainOnEdit" (the same fields, its scales taken as multiples of each train
// model's own scale), "factoryTapOnEdit" ("scaleInEditMode" and "positionInEditMode", the tap box's size
// and centre while editing; the box's own are the browse values), "plateButton" ("minDragDistance": the
// squared screen pixels a press on a name plate may move and still open the town's window).
//
// Each name plate is also a WorldButton: a tap on it opens its town's window as a tap on the town does,
// and a drag begun on it pans the map.
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class ScaleColliderOnEdit;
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
    /// Dresses every map train model and factory tap box that has not been dressed; how many it dressed.
    int DressTrainsAndFactories();

  protected:
    void LateUpdate() override;

  private:
    /// Gives a name plate its zoom-following scale; false when it has one.
    bool DressLabel(engine::Transform& label, WorldPanning* panning);
    /// Makes a name plate a button that opens its town's window; false when it is one already.
    bool DressPlateButton(engine::Transform& label, WorldPanning* panning);
    static constexpr int LOOK_EVERY_FRAMES = 30;
    int framesToNextLook_ = 0;
    bool dressedOnce_ = false;
    std::unique_ptr<ScaleOnCameraDistance> labelScale_;
    std::unique_ptr<ScaleWorldOnEdit> townOnEdit_;
    std::unique_ptr<ScaleWorldOnEdit> trainOnEdit_;
    engine::Vector3 factoryTapSizeInEdit_{2.2f, 1.2f, 2.2f};
    engine::Vector3 factoryTapCentreInEdit_{0.0f, 0.6f, 0.0f};
    float plateMinDragDistance_ = 100.0f;
    engine::SubscriptionSet plateClicks_;
};

}  // namespace sy
