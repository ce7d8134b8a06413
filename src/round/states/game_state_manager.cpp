/*
 * Applies requested changes to a stack of round states. PushState, PopState and ChangeState only
 * record a request in isChangingState, stateToChangeTo and isPoppingState; Update ticks the stack,
 * then pops, pushes and reports. The state entries live apart from the stack, so handlers can
 * subscribe before BuildStackNextFrame has created it. The post-game functions pick the next
 * screen and pass it on as an ordinary request.
 */
#include "round/states/game_state_manager.h"

#include "core/utils/action_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"

namespace sy {

SY_REGISTER_COMPONENT(GameStateManager);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

const char* GameStateManager::Name(GameState state) {
    switch (state) {
        case GameState::PreGame:
            return "PreGame";
        case GameState::Game_Tutorial:
            return "Game_Tutorial";
        case GameState::Game_Tutorial_Paused:
            return "Game_Tutorial_Paused";
        case GameState::Game:
            return "Game";
        case GameState::Pause:
            return "Pause";
        case GameState::WaitForCrash:
            return "WaitForCrash";
        case GameState::CargoCountScreen:
            return "CargoCountScreen";
        case GameState::PostGame:
            return "PostGame";
        case GameState::PostGameClaimRoundContainers:
            return "PostGameClaimRoundContainers";
        case GameState::PostGameCompletedStarLevel:
            return "PostGameCompletedStarLevel";
        case GameState::PostGameClaimObjectives:
            return "PostGameClaimObjectives";
        case GameState::ScoreScreen:
            return "ScoreScreen";
        case GameState::INVALID:
            break;
    }
    return "INVALID";
}

void GameStateManager::Awake() {
    SingletonBehaviour::Awake();
    EnsureStates();
}

void GameStateManager::OnDestroy() {
    // The subscriptions go first, while the entries whose events they belong to still exist.
    subscriptions_.clear();
    for (auto& state : gameStates)
        state->CleanUpEvents();
    SingletonBehaviour::OnDestroy();
}

void GameStateManager::Start() {
    engine::StartRoutine(*this, BuildStackNextFrame());
}

engine::Routine GameStateManager::BuildStackNextFrame() {
    // Until this resumes, fsm_ is null and Update does nothing, so a request made in the meantime
    // stays pending and blocks later ones.
    co_await engine::NextFrame{};
    fsm_ = std::make_unique<FiniteStateMachine>();
    fsm_->NewState(&GetState(GameState::PreGame));
}

void GameStateManager::Update() {
    if (!fsm_) return;
    // Ticked before the pending check, so a request made by an update handler is applied in the
    // same frame.
    fsm_->FSMUpdate();
    if (!isChangingState) return;

    // Read before the pop, which would expose the state below. With only PreGame on the stack,
    // ChangeState(Game) pops it, pushes Game and reports PreGame to Game.
    const GameState previous = CurrentState();
    if (isPoppingState) {
        fsm_->PopState();
        isPoppingState = false;
    }
    // A handler of the new state's entry may ask for one more state on top (OverridePushState, as the
    // round's tutorial does when a tutorial starts as Game begins): it is pushed in the same change.
    for (int pushes = 0; stateToChangeTo && pushes < STATE_COUNT; ++pushes) {
        EventState* target = stateToChangeTo;
        // Cleared before the push because an entry handler may set a new target during it;
        // clearing afterwards would lose that target. The loop bound limits one change to twelve
        // pushes.
        stateToChangeTo = nullptr;
        fsm_->PushState(target);
    }
    const GameState now = CurrentState();
    if constexpr (DEBUG_ENABLED) {
        engine::Log::Info("Switching Game State {0} -> {1} [{2}]", Name(previous), Name(now),
                          engine::Time::frameCount());
    }
    // Raised while isChangingState is still set, so a listener calling PushState, PopState or
    // ChangeState is refused.
    ActionUtils::CallSafe(OnGameStateChanged, previous, now);
    isChangingState = false;
}

// --- entries and subscriptions ---

void GameStateManager::EnsureStates() {
    // Called from several places, as a subscription may need the entries before Awake has run.
    // Entry i is built for the state of value i, which lets GetState index directly.
    if (!gameStates.empty()) return;
    gameStates.reserve(STATE_COUNT);
    for (int i = 0; i < STATE_COUNT; ++i)
        gameStates.push_back(std::make_unique<EventState>(Name(static_cast<GameState>(i))));
}

EventState& GameStateManager::GetState(GameState state) {
    EnsureStates();
    // INVALID has the value 12, one past the last entry, so at() throws for it.
    return *gameStates.at(static_cast<std::size_t>(state));
}

const std::vector<std::unique_ptr<EventState>>& GameStateManager::GameStates() {
    EnsureStates();
    return gameStates;
}

GameState GameStateManager::GetGameState(const IFSMState* entry) const {
    if (!entry) return GameState::INVALID;
    for (GameState s : GameStateList) {
        // Indexed by the state's value and not by its place in GameStateList, where
        // PostGameClaimRoundContainers comes later than its value.
        const auto index = static_cast<std::size_t>(s);
        if (index < gameStates.size() && gameStates[index].get() == entry) return s;
    }
    return GameState::INVALID;
}

engine::Event<>& GameStateManager::EventOf(GameState state, EventToSubscribe event) {
    EventState& s = GetState(state);
    switch (event) {
        case EventToSubscribe::EventEnter:
            return s.EventEnter;
        case EventToSubscribe::EventUpdate:
            return s.EventUpdate;
        case EventToSubscribe::EventLateUpdate:
            return s.EventLateUpdate;
        case EventToSubscribe::EventExit:
            return s.EventExit;
        case EventToSubscribe::EventGainedFocus:
            return s.EventGainedFocus;
        case EventToSubscribe::EventLostFocus:
            return s.EventLostFocus;
        case EventToSubscribe::EventUnfocusedUpdate:
            break;
    }
    return s.EventUnfocusedUpdate;
}

bool GameStateManager::SubscribeToEvent(GameState state, EventToSubscribe event, StateAction action) {
    GameStateManager* m = instance();
    if (!m) return false;
    // The lambda captures its own copy, so moving the action into the record below leaves the
    // handler intact. The record keeps the action for UnsubscribeFromEvent to compare.
    engine::Subscription sub = m->EventOf(state, event).Subscribe([action] { action(); });
    m->subscriptions_.push_back(Subscribed{state, event, std::move(action), std::move(sub)});
    return true;
}

bool GameStateManager::UnsubscribeFromEvent(GameState state, EventToSubscribe event,
                                            const StateAction& action) {
    GameStateManager* m = instance();
    if (!m) return false;
    auto& subs = m->subscriptions_;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (it->state == state && it->event == event && it->action.SameAs(action)) {
            // base() of a reverse iterator points one past its element, hence the step: for a
            // match at index 1, it.base() is index 2 and std::next(it).base() is index 1. Erasing
            // the record also destroys its Subscription.
            subs.erase(std::next(it).base());
            break;
        }
    }
    // True means that a manager exists, even if no record matched.
    return true;
}

// --- requests ---

void GameStateManager::RefuseRequest(const char* kind, GameState requested) const {
    engine::Log::Warning("Tried to push/pop multiple states in one frame. curr: {0} changingTo:{1} {2}:{3}",
                         Name(DetermineActiveState()), Name(DetermineNextState()), kind, Name(requested));
}

void GameStateManager::PushState(GameState state) {
    if (isChangingState) {
        RefuseRequest("newStatePush", state);
        return;
    }
    isChangingState = true;
    stateToChangeTo = &GetState(state);
    isPoppingState = false;
}

void GameStateManager::PopState() {
    if (isChangingState) {
        RefuseRequest("newPopTo", PoppingToState());
        return;
    }
    isChangingState = true;
    // A null target makes the push loop in Update do nothing, leaving a plain pop.
    stateToChangeTo = nullptr;
    isPoppingState = true;
}

void GameStateManager::ChangeState(GameState state) {
    if (isChangingState) {
        RefuseRequest("newStateChange", state);
        return;
    }
    isChangingState = true;
    stateToChangeTo = &GetState(state);
    isPoppingState = true;
}

void GameStateManager::OverridePushState(GameState state) {
    // If ChangeState(PostGame) is pending, overriding with Pause keeps the current top and pushes
    // Pause over it.
    stateToChangeTo = &GetState(state);
    isPoppingState = false;
}

void GameStateManager::PushNextPostGameState(GameState currentState) {
    GameState next = GetNextPostGameState(currentState);
    // From PostGame this tries the star-level state, then the objectives, then ScoreScreen. It
    // ends because ScoreScreen can always be shown.
    while (!CanShowPostGameState(next))
        next = GetNextPostGameState(next);
    ChangeState(next);
}

void GameStateManager::PopAllStates() {
    // Acts at once, without touching a pending request or raising OnGameStateChanged here.
    if (fsm_) fsm_->PopAll();
}

// --- queries ---

bool GameStateManager::IsReady() {
    const GameStateManager* m = instance();
    return m && m->fsm_;
}

GameState GameStateManager::StaticGetGameState() {
    return IsReady() ? instance()->CurrentState() : GameState::INVALID;
}

GameState GameStateManager::DetermineActiveState() const {
    return CurrentState();
}

GameState GameStateManager::CurrentState() const {
    return fsm_ ? GetGameState(fsm_->Peek()) : GameState::INVALID;
}

bool GameStateManager::IsTopState(GameState state) const {
    const IFSMState* top = fsm_ ? fsm_->Peek() : nullptr;
    // An empty stack gives false even for INVALID, although CurrentState returns INVALID then.
    return top && GetGameState(top) == state;
}

bool GameStateManager::IsInState(GameState state) const {
    if (!fsm_ || static_cast<std::size_t>(state) >= gameStates.size()) return false;
    return fsm_->HasState(gameStates[static_cast<std::size_t>(state)].get());
}

GameState GameStateManager::DetermineNextState() const {
    // During a push in Update the target is already cleared, so this gives INVALID although the
    // change is still marked as pending.
    return isChangingState ? GetGameState(stateToChangeTo) : GameState::INVALID;
}

GameState GameStateManager::ChangingToState() const {
    return GetGameState(stateToChangeTo);
}

GameState GameStateManager::PoppingToState() const {
    return fsm_ ? GetGameState(fsm_->PeekUnder()) : GameState::INVALID;
}

// --- post-game order ---

GameState GameStateManager::GetNextPostGameState(GameState state) {
    // Stops one short of the end so that i + 1 stays in range; ScoreScreen, the last entry,
    // therefore falls through to itself.
    for (std::size_t i = 0; i + 1 < postGameOrder.size(); ++i) {
        if (postGameOrder[i] == state) return postGameOrder[i + 1];
    }
    return GameState::ScoreScreen;
}

bool GameStateManager::CanShowPostGameState(GameState state) const {
    const RoundContext* round = RoundContext::Beside(*this);
    // Without a round or its screens, both optional states are skipped.
    const RoundPostGameScreens* screens = round ? round->postGameScreens() : nullptr;
    switch (state) {
        case GameState::PostGameClaimObjectives:
            return screens && screens->WillShowFinishedObjective();
        case GameState::PostGameCompletedStarLevel:
            return screens && screens->ShouldShowCompletedStarLevel();
        default:
            return true;
    }
}

}  // namespace sy
