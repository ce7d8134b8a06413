/*
 * Runs one callback after a wait in real seconds, keeping the routine's handle so that a new start
 * or a cancel can stop it.
 */
#include "tutorials/hints/hint_step_delay.h"

namespace sy {
namespace {

engine::Routine HintStepWait(float seconds, std::function<void()> then) {
    engine::WaitRealSeconds wait{seconds};
    co_await wait;
    then();
}

}  // namespace

void HintStepDelay::Start(const engine::Ref<engine::Behaviour>& owner, float seconds,
                          std::function<void()> then) {
    Cancel();
    engine::Behaviour* o = owner.Get();
    if (!o) return;
    pending_ = engine::StartRoutine(*o, HintStepWait(seconds, [this, then = std::move(then)] {
        // Cleared before the call because `then` may call Start again, whose Cancel would
        // otherwise stop the routine that is still running it.
        pending_ = {};
        then();
    }));
}

void HintStepDelay::Cancel() {
    if (pending_.IsSet()) engine::StopRoutine(pending_);
    pending_ = {};
}

}  // namespace sy
