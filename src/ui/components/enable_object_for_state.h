#pragma once
// EnableObjectForState: keeps its object active exactly while one of its UI states is active.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

class EnableObjectForState : public engine::Behaviour {
  public:
    std::vector<SimpleStateRef> states;

    bool WantedActive() const;
    void Update() override;

  protected:
    void Awake() override;

  private:
    void Check();
    engine::Subscription stateChanged_;
};

}  // namespace sy
