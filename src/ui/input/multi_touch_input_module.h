#pragma once
// MultiTouchInputModule: the touch module that also recognises two-finger pinches and rotations. Fingers
// that land on an object handling pinch or rotate are selected (two at most); once both move over the
// same object, the first frame decides the gesture (a turn beyond minRotationThreshold degrees is a
// rotation, else a change of distance beyond minPinchThreshold pixels a pinch) and the following frames
// deliver it to that object alone. A gesture keeps its kind until a finger lifts or both rest longer than
// stationaryTimeThreshold. Each finger still yields its ordinary pointer events.
#include <array>

#include "engine/object/ref.h"
#include "ui/forwarding/pinch_rotate_event_data.h"
#include "ui/input/overridable_touch_input_module.h"

namespace sy {

class MultiTouchInputModule : public OverridableTouchInputModule {
  public:
    enum class MultiTouchMode { Idle = 0, Began = 1, Pinching = 2, Rotating = 3 };
    static constexpr int notSelected = -2;

    float minRotationThreshold = 10.0f;
    float minPinchThreshold = 10.0f;
    float stationaryTimeThreshold = 1.0f;
    bool enableDebugLogging = false;

    void Process(engine::ui::EventSystem& system) override;
    void CancelTouches(engine::ui::EventSystem* system) override;
    void OnApplicationPause(bool paused) override;

    MultiTouchMode touchMode() const { return touchMode_; }
    const std::array<int, 2>& fingerIDs() const { return fingerIDs_; }
    engine::GameObject* pinchingObject() const { return pinchingObject_.Get(); }

  private:
    void Select2Fingers(engine::ui::EventSystem& system, const std::vector<engine::Touch>& touches);
    engine::GameObject* ObjectUnder(engine::ui::EventSystem& system, engine::Vector2 position);
    /// True when a gesture is to be delivered this frame.
    bool DetectMultiTouchMotion(engine::Vector2 v);

    PinchRotateEventData pinchRotateData_;
    std::array<int, 2> fingerIDs_{notSelected, notSelected};
    MultiTouchMode touchMode_ = MultiTouchMode::Idle;
    engine::Vector2 prevVector_{0.0f};
    float stationaryTime_ = 0.0f;
    engine::Ref<engine::GameObject> pinchingObject_;
};

}  // namespace sy
