#pragma once
// GameStateManager: the round's states on a stack. Every component of the round does its per-frame work,
// and reacts to the round starting, pausing, crashing and ending, through the events of one state; nothing
// in the round drives itself from its own frame callback.
//
// Each frame the top state gets its update and late update and every state below it its unfocused update;
// then at most one requested change of the stack is applied and reported through OnGameStateChanged. A
// request made while a change is pending (or being applied, so from an enter, exit or focus handler) is
// refused with a warning. The stack is built, and PreGame entered, one frame after the manager starts, so
// every component of the scene has started and subscribed by then.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "core/statemachine/fsm_event_state.h"
#include "core/statemachine/state_machine.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "round/states/state_action.h"

namespace sy {

class GameStateManager : public SingletonBehaviour<GameStateManager> {
  public:
    static constexpr const char* kResourceName = "GameStateManager";

    enum class GameState : std::int32_t {
        PreGame = 0,
        Game_Tutorial = 1,
        Game_Tutorial_Paused = 2,
        Game = 3,
        Pause = 4,
        WaitForCrash = 5,
        CargoCountScreen = 6,
        PostGame = 7,
        PostGameClaimRoundContainers = 8,
        PostGameCompletedStarLevel = 9,
        PostGameClaimObjectives = 10,
        ScoreScreen = 11,
        GameStateCount = 12,
        INVALID = GameStateCount,  // wherever no state applies
    };
    static constexpr int STATE_COUNT = static_cast<int>(GameState::GameStateCount);

    enum class EventToSubscribe {
        EventEnter = 0,
        EventUpdate = 1,
        EventLateUpdate = 2,
        EventExit = 3,
        EventGainedFocus = 4,
        EventLostFocus = 5,
        EventUnfocusedUpdate = 6,
    };

    /// The top state before and after an applied change.
    engine::Event<GameState, GameState> OnGameStateChanged;

    /// The post-game states in the order a round shows them. The container claim is pushed over them.
    static constexpr std::array<GameState, 5> postGameOrder{
        GameState::CargoCountScreen, GameState::PostGame, GameState::PostGameCompletedStarLevel,
        GameState::PostGameClaimObjectives, GameState::ScoreScreen};
    static constexpr std::array<GameState, STATE_COUNT> GameStateList{GameState::PreGame,
                                                                      GameState::Game_Tutorial,
                                                                      GameState::Game_Tutorial_Paused,
                                                                      GameState::Game,
                                                                      GameState::Pause,
                                                                      GameState::WaitForCrash,
                                                                      GameState::CargoCountScreen,
                                                                      GameState::PostGame,
                                                                      GameState::PostGameCompletedStarLevel,
                                                                      GameState::PostGameClaimObjectives,
                                                                      GameState::PostGameClaimRoundContainers,
                                                                      GameState::ScoreScreen};
    static constexpr bool DEBUG_ENABLED = false;

    /// The state's name as its entry is called ("PreGame", "Game_Tutorial", …, "INVALID").
    static const char* Name(GameState state);

    // Subscription. Works before the stack exists, so components subscribe when they start; false (and
    // nothing registered) when there is no manager.
    static bool SubscribeToEvent(GameState state, EventToSubscribe event, StateAction action);
    template <typename T>
    static bool SubscribeToEvent(GameState state, EventToSubscribe event, T* object, void (T::*method)()) {
        return SubscribeToEvent(state, event, StateAction(object, method));
    }
    /// Removes the latest equal action (StateAction::SameAs) from that event.
    static bool UnsubscribeFromEvent(GameState state, EventToSubscribe event, const StateAction& action);
    template <typename T>
    static bool UnsubscribeFromEvent(GameState state, EventToSubscribe event, T* object,
                                     void (T::*method)()) {
        return UnsubscribeFromEvent(state, event, StateAction(object, method));
    }

    // Requests, applied in the manager's next per-frame step.
    void PushState(GameState state);
    void PopState();
    /// Pops the top state, then pushes `state`.
    void ChangeState(GameState state);
    /// Turns the pending request into a push of `state` (no pop). For use in place of PushState while a
    /// change is pending; it neither checks nor sets the pending mark.
    void OverridePushState(GameState state);
    /// Changes to the next post-game state after `currentState` that has something to show.
    void PushNextPostGameState(GameState currentState);
    /// Pops every state now, top first (each loses the focus, then exits).
    void PopAllStates();

    // Queries.
    /// A manager exists and its stack has been built.
    static bool IsReady();
    /// The top state; INVALID without a manager or before its stack is built.
    static GameState StaticGetGameState();
    GameState DetermineActiveState() const;
    /// The top state; INVALID on an empty stack.
    GameState CurrentState() const;
    bool IsTopState(GameState state) const;
    bool IsInState(GameState state) const;
    bool IsChangingState() const { return isChangingState; }
    /// While a change is pending, the state it will push (INVALID for a plain pop); otherwise INVALID.
    GameState DetermineNextState() const;
    /// The pending push target, INVALID when none.
    GameState ChangingToState() const;
    /// The state just under the top, INVALID with fewer than two.
    GameState PoppingToState() const;

    EventState& GetState(GameState state);
    EventState& operator[](GameState state) { return GetState(state); }
    /// The twelve entries, entry i for the state of value i.
    const std::vector<std::unique_ptr<EventState>>& GameStates();
    /// The state whose entry `entry` is; INVALID for none or a foreign entry.
    GameState GetGameState(const IFSMState* entry) const;

    /// The entry after `state` in postGameOrder; ScoreScreen for ScoreScreen and for states not in it.
    static GameState GetNextPostGameState(GameState state);
    /// The star-level and objective states show only when their screens (on the round's context beside
    /// the manager) have something; all others do.
    bool CanShowPostGameState(GameState state) const;

    /// The stack; null until one frame after the manager started.
    FiniteStateMachine* FSM() const { return fsm_.get(); }

    void Start() override;
    void Update() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Subscribed {
        GameState state;
        EventToSubscribe event;
        StateAction action;
        engine::Subscription subscription;
    };

    void EnsureStates();
    engine::Event<>& EventOf(GameState state, EventToSubscribe event);
    engine::Routine BuildStackNextFrame();
    void RefuseRequest(const char* kind, GameState requested) const;

    std::unique_ptr<FiniteStateMachine> fsm_;
    std::vector<std::unique_ptr<EventState>> gameStates;
    std::vector<Subscribed> subscriptions_;
    bool isChangingState = false;
    EventState* stateToChangeTo = nullptr;
    bool isPoppingState = false;
};

}  // namespace sy
