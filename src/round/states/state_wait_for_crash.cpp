/*
 * Ends the round after a crash, by one of two paths that meet in DoCargoCount. Entering
 * WaitForCrash starts a delay, after which the round either ends at once or queues the crash
 * tutorial. In the second case the end comes from the tutorial's finished event, one frame later.
 */
#include "round/states/state_wait_for_crash.h"

#include "core/utils/action_utils.h"
#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/round_level.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(StateWaitForCrash);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

bool StateWaitForCrash::IsWaitingForCrash() {
    const GameStateManager* m = GameStateManager::instance();
    return m && m->IsInState(GameState::WaitForCrash);
}

// A negative delay is reported as a failed field; 0 is allowed.
void StateWaitForCrash::Read(const engine::FieldReader& r) {
    r.Read("crashedTutorial", crashedTutorial);
    r.Read("delayBeforeEnd", delayBeforeEnd);
    if (delayBeforeEnd < 0.0f)
        r.Fail("delayBeforeEnd", "must be 0 or more, got " + std::to_string(delayBeforeEnd));
}

// The tutorials are looked up once, here: if the context has none at this time, no finished event
// will reach this component.
void StateWaitForCrash::Start() {
    GameStateManager::SubscribeToEvent(GameState::WaitForCrash, EventToSubscribe::EventEnter, this,
                                       &StateWaitForCrash::OnEnter);
    if (RoundTutorials* tutorials = RoundContext::TutorialsOf(RoundContext::Beside(*this))) {
        // The finished tutorial's name is ignored: whichever one finishes while WaitForCrash is on
        // the stack leads to the end of the round.
        tutorialEvents_ += tutorials->OnTutorialFinished.Subscribe([this](const std::string&) {
            if (IsWaitingForCrash()) engine::StartRoutine(*this, EndNextFrame());
        });
    }
}

void StateWaitForCrash::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::WaitForCrash, EventToSubscribe::EventEnter, this,
                                           &StateWaitForCrash::OnEnter);
    tutorialEvents_.Clear();
}

void StateWaitForCrash::OnEnter() {
    engine::StartRoutine(*this, WaitThenEnd());
}

// With "tutorials/crash" set and not yet completed, the tutorial is queued and the round stays
// open. Once it is completed, or with no name or no tutorials, the round ends right after the
// delay.
engine::Routine StateWaitForCrash::WaitThenEnd() {
    co_await engine::WaitSeconds{delayBeforeEnd};
    RoundTutorials* tutorials = RoundContext::TutorialsOf(RoundContext::Beside(*this));
    if (!crashedTutorial.empty() && tutorials && !tutorials->IsCompleted(crashedTutorial)) {
        tutorials->QueueTutorial(crashedTutorial);
    } else {
        DoCargoCount();
    }
}

// When the event comes, the tutorial's own state may still lie over WaitForCrash, and DoCargoCount
// acts only on the top state. The extra frame gives that state time to be popped.
engine::Routine StateWaitForCrash::EndNextFrame() {
    co_await engine::NextFrame{};
    DoCargoCount();
}

// The top-state check also makes a late call harmless once another state has taken over. Listeners
// of OnFinishedWatchingCrash run before the round is ended.
void StateWaitForCrash::DoCargoCount() {
    const GameStateManager* m = GameStateManager::instance();
    if (!m || !m->IsTopState(GameState::WaitForCrash)) return;
    RoundContext* round = RoundContext::Beside(*this);
    if (round) ActionUtils::CallSafe(round->stateEvents().OnFinishedWatchingCrash);
    if (RoundLevelController* level = round ? round->level() : nullptr)
        level->EndGameRound(EndGameReason::CRASHED_TRAINS);
}

}  // namespace sy
