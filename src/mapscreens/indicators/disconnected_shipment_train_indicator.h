#pragma once
// DisconnectedShipmentTrainIndicator: the mark over a one-off shipment train whose path the edit being
// made has broken; a tap while the train is off screen brings it into view. Its controller follows every
// shipment path that breaks or is mended, keeps one mark per train without a path to its destination,
// and clears the marks when the edit mode closes.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"
#include "worldmap/camera/camera_zoom_settings.h"

namespace engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class WorldMapShipmentTrain;
class WorldMapShipmentVisualization;
class WorldSpaceCircleFollow;

class DisconnectedShipmentTrainIndicator : public engine::Behaviour {
  public:
    engine::Ref<WorldSpaceCircleFollow> follower;
    engine::Ref<engine::ui::Button> button;
    CameraZoomSettings::ZoomAndPanSettings disconnectedZoom;
    engine::TweenHandle scaleTween;

    WorldMapShipmentTrain* train() const { return train_.Get(); }
    bool IsValid() const { return train_.IsAlive(); }
    void FollowTrain(WorldMapShipmentTrain& train);
    /// The tap: a train off screen is brought into view; false when nothing moved.
    bool HandleClick();
    void HideAndDestroy();

  protected:
    void OnEnable() override;
    void OnDisable() override { click_ = {}; }

  private:
    engine::Ref<WorldMapShipmentTrain> train_;
    engine::Subscription click_;
};

class DisconnectedShipmentTrainController : public engine::Behaviour {
  public:
    using Builder = std::function<DisconnectedShipmentTrainIndicator&(engine::Transform& parent)>;
    Builder indicatorPrefab;
    engine::Ref<engine::Transform> indicatorParent;
    engine::Ref<WorldMapShipmentVisualization> visualization;

    const std::vector<engine::Ref<DisconnectedShipmentTrainIndicator>>& ActiveDisconnectedIndicators() const {
        return activeIndicators_;
    }
    /// The one-off trains on the map without a path to their destination.
    std::vector<WorldMapShipmentTrain*> DisconnectedTrains() const;
    /// Keeps the marks of the trains in `trains`, removes the others and marks the rest (the list changes).
    void UpdateIndicators(std::vector<WorldMapShipmentTrain*>& trains);
    void ClearAllIndicators();

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Clear(); }

  private:
    std::vector<engine::Ref<DisconnectedShipmentTrainIndicator>> activeIndicators_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
