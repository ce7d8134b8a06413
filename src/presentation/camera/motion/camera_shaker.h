#pragma once
// CameraShaker: shakes the round camera when a named game event happens (a crash, a boost). It asks the
// round camera's tween helper first, so a shake of lower priority than one running is dropped, and shakes
// the camera under the round rig (its shake attachment), or the main camera without a rig. Disabling it
// ends its shake at once.
//
// Authored fields: "notifyOnEvent", "priority" (CameraTweenHelper::Priority), "delay", "duration",
// "magnitude", "shakeType" (bits: 1 position, 2 scale, 4 rotation in degrees).
#include "engine/object/ref.h"
#include "engine/tween/tween_handle.h"
#include "presentation/camera/motion/camera_tween_helper.h"
#include "presentation/reactors/do_action_on_event.h"

namespace engine {
class Transform;
}

namespace sy {

class JuicyCamera;

/// Ends a shake tween now at its end (the shaken values back where they started). Nothing when gone.
void CompleteShakeNow(engine::TweenHandle& shake);

class CameraShaker : public DoActionOnEvent, public ICameraTween {
  public:
    void Read(const engine::FieldReader& r);

    int _priority = CameraTweenHelper::MEDIUM;
    float delay = 0.0f;
    float duration = 0.4f;
    engine::Vector3 magnitude{1.0f};
    int shakeType = 1;
    engine::TweenHandle activeTween;
    engine::Ref<engine::Transform> _shakeTarget;

    int priority() const override { return _priority; }
    void CancelTween() override;
    /// The shaken transform: the set one, else the round rig's shake attachment, else the main camera's.
    engine::Transform* shakeTarget();
    /// What happens when the event fires.
    void Shake();

  protected:
    void OnEvent() override { Shake(); }
    void OnDeinitialize() override { CancelTween(); }

  private:
    engine::Ref<JuicyCamera> rig_;
};

}  // namespace sy
