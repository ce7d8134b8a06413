#pragma once
// SimpleTriggerListener: passes its object's trigger contacts on to whoever listens (the train warning
// volumes and the exit signs put one on their trigger objects).
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class Collider;
}

namespace sy {

class SimpleTriggerListener : public engine::Behaviour {
  public:
    engine::Event<SimpleTriggerListener&, engine::Collider&> onTriggerEnter;
    engine::Event<SimpleTriggerListener&, engine::Collider&> onTriggerExit;

    SimpleTriggerListener() = default;
    /// A copy listens to its own contacts; listeners stay with the original.
    SimpleTriggerListener(const SimpleTriggerListener& other) : Behaviour(other) {}

    void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter.Invoke(*this, other); }
    void OnTriggerExit(engine::Collider& other) override { onTriggerExit.Invoke(*this, other); }
};

}  // namespace sy
