#pragma once
// BoostTouchActivator: a scene object that starts its boost when its input collider is pressed, paid for
// by the boost's owned amount. Authored fields: boostToActivate (resource path of the boost).
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class IngameBoost;
class InputCollider;

class BoostTouchActivator : public engine::Behaviour {
  public:
    BoostTouchActivator() = default;
    BoostTouchActivator(const BoostTouchActivator& other)
        : Behaviour(other), boostToActivate(other.boostToActivate) {}

    std::shared_ptr<IngameBoost> boostToActivate;
    /// Null: the collider on this object.
    engine::Ref<InputCollider> inputCollider;

    void Read(const engine::FieldReader& r);
    void Activate();

    void Start() override;
    void OnDestroy() override { press_.Reset(); }

  private:
    engine::Subscription press_;
};

}  // namespace sy
