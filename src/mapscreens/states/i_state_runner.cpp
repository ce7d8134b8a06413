/*
 * Ties a queued runner to the SimpleState beside it. Initialise takes that state and turns its
 * OnDisabled into OnFinished, ShowState puts the state manager's call between WillShow and Show,
 * and SignalReadiness passes readiness on only while ShouldShow holds.
 */
#include "mapscreens/states/i_state_runner.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "ui/windows/state_manager.h"

namespace sy {

void IStateRunner::Initialise() {
    state_ = GetComponent<SimpleState>();
    if (SimpleState* s = state_.Get()) {
        stateExited_ = s->OnDisabled.Subscribe([this](SimpleState&) { OnFinished.Invoke(*this); });
    } else {
        engine::Log::Error("{0}: a map event runner needs a SimpleState on its own object",
                           gameObject().name);
    }
    // Init runs even when no state was found, and after the exit subscription is in place.
    Init();
}

void IStateRunner::ShowState() {
    WillShow();
    if (SimpleState* s = state_.Get(); s && StateManager::instance()) StateManager::instance()->ShowState(*s);
    Show();
}

void IStateRunner::SignalReadiness() {
    if (ShouldShow() && DidBecomeReady.HasSubscribers()) DidBecomeReady.Invoke(*this);
}

}  // namespace sy
