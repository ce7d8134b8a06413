#pragma once
// Ray casters: what the event system asks which objects lie under a pointer. GraphicRaycaster (on a
// canvas) hits the canvas's graphics; PhysicsRaycaster (on a camera) hits the 3D scene's colliders.
#include <climits>
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class BaseRaycaster : public Behaviour {
  public:
    ~BaseRaycaster() override;
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) = 0;
    virtual const Camera* eventCamera() const = 0;
    /// Between modules without cameras (or of one camera): higher goes first.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    static const std::vector<BaseRaycaster*>& all();
    void OnEnable() override;
    void OnDisable() override;

  protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster& other) : Behaviour(other) {}
};

class GraphicRaycaster final : public BaseRaycaster {
  public:
    /// Graphics facing away from the camera are skipped.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override;
    const Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
};

class PhysicsRaycaster : public BaseRaycaster {
  public:
    int eventMask = -1;
    float maxDistance = 1000.0f;

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override;
    const Camera* eventCamera() const override;

  private:
    std::vector<RaycastHit> hits_;  // one cast's physics hits, kept between casts
};

}  // namespace engine::ui
