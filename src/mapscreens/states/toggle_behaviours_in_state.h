#pragma once
// ToggleBehavioursInState: while its state is on the stack, each listed behaviour is in the opposite of
// the enabled setting it had when this component started; off the stack, back to that setting. It
// re-reads the state on every state change, so a state left by showing another one (whose event names
// the other) puts the behaviours back too.
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

class ToggleBehavioursInState : public engine::Behaviour {
  public:
    SimpleStateRef state;
    std::vector<engine::Ref<engine::Behaviour>> behaviours;

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Apply();

    std::vector<bool> startEnabled_;
    engine::Subscription changed_;
};

}  // namespace sy
