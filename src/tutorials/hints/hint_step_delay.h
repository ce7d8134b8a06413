#pragma once
// HintStepDelay: the one pending delayed call of a hint step, run on the step host's routine owner (so it
// ends with the host) and cancellable. Starting a new one cancels the pending one.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace sy {

class HintStepDelay {
  public:
    /// Calls `then` after `seconds` of real time; nothing without an owner.
    void Start(const engine::Ref<engine::Behaviour>& owner, float seconds, std::function<void()> then);
    void Cancel();
    bool IsPending() const { return pending_.IsSet(); }

  private:
    engine::RoutineHandle pending_;
};

}  // namespace sy
