#pragma once
// HexHoverOnSelected: makes a tile's visual rise and sway while the tile is selected, and tilt with the
// finger's movement while it is dragged. Enabled exactly while the layout is being edited.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class MapContext;

class DragAndDropTile;

class HexHoverOnSelected : public engine::Behaviour {
  public:
    enum class HoverState { None = 0, Dragging = 1, Selected = 2 };
    struct HoverAnimationData {
        float sinAmplitude = 4.0f, sinSpeed = 2.0f, cosAmplitude = 3.0f, cosSpeed = 1.5f;
        float xCosMultiplier = 1.0f, zCosMultiplier = 0.6f, dragSpeedMultiplier = 2.0f;
    };

    engine::Ref<engine::Transform> meshTransform;
    HoverAnimationData hoverAnim;
    float selectionDuration = 0.2f;
    float deselectionDuration = 0.2f;
    float selectDeselectHoverDistance = 2.0f;
    float dragRotationDeltaMulitplier = 2.0f;
    float dragRotationSpeedMultiplier = 8.0f;
    float dragRotationResetMultiplier = 6.0f;

    HoverState hoverState() const { return hoverState_; }
    /// A lift or return is under way.
    bool IsTweening() const { return tweenTime_ >= 0.0f; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleSelected();
    void HandleDeselected();
    void HandleDragging(const engine::Vector2& delta);
    void EndAllTweens();
    void TweenTo(engine::Vector3 position, engine::Quaternion rotation, float duration);
    DragAndDropTile* trackPiece() const;

    engine::SubscriptionSet subscriptions_;
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
    HoverState hoverState_ = HoverState::None;
    float selectedTweenTimeScale_ = 1.0f;
    float xOffset_ = 0.0f, yOffset_ = 0.0f, zOffset_ = 0.0f;
    engine::Vector2 mouseDelta_{0.0f};
    // The lift or return: from, to, elapsed (below 0: none), length.
    engine::Vector3 fromPosition_{0.0f}, toPosition_{0.0f};
    engine::Quaternion fromRotation_ = engine::IdentityQuaternion(),
                       toRotation_ = engine::IdentityQuaternion();
    float tweenTime_ = -1.0f, tweenDuration_ = 0.0f;
    bool tweenRotation_ = false;
};

}  // namespace sy
