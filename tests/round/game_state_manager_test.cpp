/*
 * Drives the stack of round states and checks which events each request causes. A push, pop or
 * change is only noted as pending, one per frame, and takes effect after that frame's updates,
 * which is why the cases call Apply() after nearly every request; PopAllStates is the exception
 * and acts at once. The top state has the focus, and those beneath it stay entered but get only
 * unfocused updates. The later cases cover who receives the events and in which order the
 * post-game states follow each other.
 */
#include "round/states/game_state_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_services.h"
#include "round_test_support.h"

using namespace round_test;
using sy::GameStateManager;
using sy::StateAction;
using Calls = std::vector<std::string>;
using States = std::vector<GameState>;

namespace {

class StateManagerTest : public RoundTest {
  protected:
    /// [Game], with Game entered through PreGame.
    void BeginInGame() {
        // Begin() leaves PreGame alone on the stack, so the change replaces it and Game becomes
        // the only entry.
        Begin();
        gsm().ChangeState(GameState::Game);
        Apply();
    }
};

// The first frame only starts the manager; the second builds the stack. Until then the static
// query answers INVALID, so early callers get a value and not an error.
TEST_F(StateManagerTest, StackIsBuiltWithPreGameOneFrameAfterStart) {
    EventRecorder rec;
    // Watching begins before the stack exists, so that the very first Enter is caught.
    rec.Watch(GameState::PreGame);
    eng().Frame(1.0 / 60);
    EXPECT_FALSE(GameStateManager::IsReady());
    EXPECT_EQ(GameStateManager::StaticGetGameState(), GameState::INVALID);
    EXPECT_TRUE(rec.Take().empty());

    eng().Frame(1.0 / 60);
    EXPECT_TRUE(GameStateManager::IsReady());
    EXPECT_EQ(GameStateManager::StaticGetGameState(), GameState::PreGame);
    EXPECT_EQ(rec.Take(), (Calls{"PreGame.Enter", "PreGame.GainedFocus"}));
}

TEST_F(StateManagerTest, TopGetsUpdateAndLateUpdateStatesBelowTheirUnfocusedUpdateBottomFirst) {
    BeginInGame();
    gsm().PushState(GameState::WaitForCrash);
    // Each request needs its own Apply(), since a second one in the same frame would be refused.
    Apply();
    gsm().PushState(GameState::Pause);
    Apply();
    ASSERT_EQ(Stack(), (States{GameState::Game, GameState::WaitForCrash, GameState::Pause}));

    // Created only now, so the events of the set-up do not appear in the list.
    EventRecorder rec;
    rec.Watch(GameState::Game);
    rec.Watch(GameState::WaitForCrash);
    rec.Watch(GameState::Pause);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(rec.Take(), (Calls{"Pause.Update", "Pause.LateUpdate", "Game.UnfocusedUpdate",
                                 "WaitForCrash.UnfocusedUpdate"}));
}

// The first request of a frame wins. A push, a change and a pop after it are each dropped with a
// warning of their own, and the pending push to Pause is still applied.
TEST_F(StateManagerTest, SecondRequestInOneFrameIsRefusedWithItsWarning) {
    BeginInGame();
    engine::LogCapture log;
    gsm().PushState(GameState::Pause);
    gsm().PushState(GameState::WaitForCrash);
    gsm().ChangeState(GameState::CargoCountScreen);
    gsm().PopState();
    EXPECT_TRUE(
        log.Contains("Tried to push/pop multiple states in one frame. curr: Game changingTo:Pause "
                     "newStatePush:WaitForCrash"));
    EXPECT_TRUE(
        log.Contains("Tried to push/pop multiple states in one frame. curr: Game changingTo:Pause "
                     "newStateChange:CargoCountScreen"));
    EXPECT_TRUE(log.Contains(
        "Tried to push/pop multiple states in one frame. curr: Game changingTo:Pause newPopTo:INVALID"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Pause}));
    // The next frame takes requests again.
    gsm().PopState();
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
}

// A pop would lead back to Game here, but the message shows INVALID: a pending pop carries no
// target state.
TEST_F(StateManagerTest, PendingPopPrintsInvalidAsItsTarget) {
    BeginInGame();
    gsm().PushState(GameState::Pause);
    Apply();
    engine::LogCapture log;
    gsm().PopState();
    gsm().PushState(GameState::WaitForCrash);
    EXPECT_TRUE(log.Contains("curr: Pause changingTo:INVALID newStatePush:WaitForCrash"));
}

// Without the override the change would replace Game and leave [CargoCountScreen]. The override
// drops that target and pushes instead, so Game survives under WaitForCrash.
TEST_F(StateManagerTest, OverridePushTurnsPendingChangeIntoPushWithoutWarning) {
    // A crash in the frame in which time ran out: the round ends later, through the crash.
    BeginInGame();
    engine::LogCapture log;
    gsm().ChangeState(GameState::CargoCountScreen);
    gsm().OverridePushState(GameState::WaitForCrash);
    // The new target is visible at once, before the request is applied.
    EXPECT_EQ(gsm().DetermineNextState(), GameState::WaitForCrash);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::WaitForCrash}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// An override only rewrites a request that is already pending; it is not a push in its own right.
TEST_F(StateManagerTest, OverridePushWithNothingPendingChangesNothing) {
    BeginInGame();
    EventRecorder rec;
    rec.Watch(GameState::Pause);
    gsm().OverridePushState(GameState::Pause);
    EXPECT_FALSE(gsm().IsChangingState());
    EXPECT_EQ(gsm().DetermineNextState(), GameState::INVALID);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
    EXPECT_TRUE(rec.Take().empty());
}

// One handler asks for a push on entering Game, the other for a pop once the change is reported.
// Both run while the change is being applied, so both are refused, and neither request is left
// waiting for the next frame.
TEST_F(StateManagerTest, RequestsFromHandlersOfAnAppliedChangeAreRefused) {
    Begin();
    engine::LogCapture log;
    StateAction pushFromEnter(this, [this] { gsm().PushState(GameState::Pause); });
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, pushFromEnter);
    auto changed = gsm().OnGameStateChanged.Subscribe([this](GameState, GameState) { gsm().PopState(); });
    gsm().ChangeState(GameState::Game);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Tried to push/pop multiple states in one frame."), 2);
    EXPECT_FALSE(gsm().IsChangingState());
}

// A change replaces the top entry only, turning [Game, WaitForCrash] into [Game,
// CargoCountScreen]. Game was never exited, so a later pop gives it the focus without entering it
// again.
TEST_F(StateManagerTest, ChangeOverACoveredStateKeepsItAndPopRefocusesWithoutReentering) {
    BeginInGame();
    gsm().PushState(GameState::WaitForCrash);
    Apply();

    EventRecorder rec;
    rec.Watch(GameState::Game);
    rec.Watch(GameState::WaitForCrash);
    rec.Watch(GameState::CargoCountScreen);
    std::vector<std::pair<GameState, GameState>> changes;
    auto sub = gsm().OnGameStateChanged.Subscribe([&](GameState a, GameState b) {
        changes.emplace_back(a, b);
        // Written into the same list as the state events, which fixes its place among them: the
        // report comes after the new state has the focus.
        rec.calls.push_back("changed");
    });
    gsm().ChangeState(GameState::CargoCountScreen);
    eng().Frame(1.0 / 60);
    // The old top is taken off before the new one goes on, so Game gains and loses the focus in
    // between. Handlers of GainedFocus must expect such a brief turn.
    EXPECT_EQ(rec.Take(),
              (Calls{"WaitForCrash.Update", "WaitForCrash.LateUpdate", "Game.UnfocusedUpdate",
                     "WaitForCrash.LostFocus", "WaitForCrash.Exit", "Game.GainedFocus", "Game.LostFocus",
                     "CargoCountScreen.Enter", "CargoCountScreen.GainedFocus", "changed"}));
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::CargoCountScreen}));
    // The report names the old and the new top; the state uncovered for a moment in between does
    // not appear.
    EXPECT_EQ(changes.back(), std::make_pair(GameState::WaitForCrash, GameState::CargoCountScreen));

    // Salvaging the crash goes back to the round.
    gsm().PopState();
    eng().Frame(1.0 / 60);
    const Calls calls = rec.Take();
    // Counts two events instead of comparing the whole list, which also holds the updates of that
    // frame.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Game.GainedFocus"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Game.Enter"), 0);
    EXPECT_EQ(Stack(), (States{GameState::Game}));
}

// With nothing underneath, the new state takes the only place and the stack keeps its size of one.
TEST_F(StateManagerTest, ChangeOnSingleEntryReplacesIt) {
    BeginInGame();
    gsm().ChangeState(GameState::CargoCountScreen);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::CargoCountScreen}));
}

// An empty stack is allowed: the current state is then INVALID, and listeners get INVALID as the
// new state.
TEST_F(StateManagerTest, PopOfTheOnlyEntryEmptiesTheStackAndReportsInvalid) {
    BeginInGame();
    std::vector<std::pair<GameState, GameState>> changes;
    auto sub =
        gsm().OnGameStateChanged.Subscribe([&](GameState a, GameState b) { changes.emplace_back(a, b); });
    gsm().PopState();
    Apply();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(gsm().CurrentState(), GameState::INVALID);
    EXPECT_FALSE(gsm().IsTopState(GameState::Game));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(GameState::Game, GameState::INVALID));
}

// Asking for the current state is not ignored: it goes through the full exit and entry, and the
// change is reported with the same state on both sides. The two updates come first because the
// frame's updates run before the request is applied.
TEST_F(StateManagerTest, ChangeToTheSameStateExitsAndReentersIt) {
    Begin();
    gsm().ChangeState(GameState::ScoreScreen);
    Apply();
    EventRecorder rec;
    rec.Watch(GameState::ScoreScreen);
    std::vector<std::pair<GameState, GameState>> changes;
    auto sub =
        gsm().OnGameStateChanged.Subscribe([&](GameState a, GameState b) { changes.emplace_back(a, b); });
    gsm().ChangeState(GameState::ScoreScreen);
    Apply();
    EXPECT_EQ(rec.Take(), (Calls{"ScoreScreen.Update", "ScoreScreen.LateUpdate", "ScoreScreen.LostFocus",
                                 "ScoreScreen.Exit", "ScoreScreen.Enter", "ScoreScreen.GainedFocus"}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(GameState::ScoreScreen, GameState::ScoreScreen));
}

TEST_F(StateManagerTest, PauseOverGameLeavesGameOnlyUnfocusedUpdates) {
    BeginInGame();
    gsm().PushState(GameState::Pause);
    Apply();
    EventRecorder rec;
    rec.Watch(GameState::Game);
    eng().RunFrames(3);
    // One entry for each of the three frames; a single Update or LateUpdate in between would break
    // the match.
    EXPECT_EQ(rec.Take(), (Calls(3, "Game.UnfocusedUpdate")));
}

// No Apply() is needed here. Unlike in a change, Game gets no GainedFocus when Pause leaves,
// though it does get LostFocus before its Exit.
TEST_F(StateManagerTest, PopAllPopsAtOnceTopFirst) {
    BeginInGame();
    gsm().PushState(GameState::Pause);
    Apply();
    EventRecorder rec;
    rec.Watch(GameState::Game);
    rec.Watch(GameState::Pause);
    gsm().PopAllStates();
    EXPECT_EQ(rec.Take(), (Calls{"Pause.LostFocus", "Pause.Exit", "Game.LostFocus", "Game.Exit"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(StateManagerTest, QueriesNameTheStack) {
    BeginInGame();
    gsm().PushState(GameState::WaitForCrash);
    // Names a target only while a request is pending; once applied, it goes back to INVALID.
    EXPECT_EQ(gsm().ChangingToState(), GameState::WaitForCrash);
    Apply();
    EXPECT_EQ(gsm().ChangingToState(), GameState::INVALID);
    // The entry directly beneath the top, asked without any pop being requested.
    EXPECT_EQ(gsm().PoppingToState(), GameState::Game);
    // IsInState finds a state anywhere on the stack, whereas IsTopState wants it to have the
    // focus.
    EXPECT_TRUE(gsm().IsInState(GameState::Game));
    EXPECT_FALSE(gsm().IsTopState(GameState::Game));
    EXPECT_TRUE(gsm().IsTopState(GameState::WaitForCrash));
    EXPECT_FALSE(gsm().IsInState(GameState::Pause));
    // Every listed state must survive the way from value to object and back, and carry the name
    // the manager prints for it.
    for (GameState s : GameStateManager::GameStateList) {
        EXPECT_EQ(gsm().GetGameState(&gsm().GetState(s)), s);
        EXPECT_EQ(gsm().GetState(s).ToString(), GameStateManager::Name(s));
    }
    // Bears the name of a real state but is not one of the manager's objects; states are
    // recognised by identity, not by name.
    sy::EventState foreign("Game");
    EXPECT_EQ(gsm().GetGameState(&foreign), GameState::INVALID);
    EXPECT_EQ(gsm().GetGameState(nullptr), GameState::INVALID);
}

// --- subscriptions ---

int g_freeCalls = 0;
void CountFreeCall() {
    ++g_freeCalls;
}

// Two handlers on one object, so that removing one can be told apart from removing everything the
// object subscribed.
class Listener : public engine::Behaviour {
  public:
    void OnEnter() { ++enters; }
    void OnOtherEnter() { ++otherEnters; }
    int enters = 0;
    int otherEnters = 0;
};

// Four subscriptions to one event, of which one is removed. The others share its object, its
// method or neither, so a match on only half of the pair would silence one too many.
TEST_F(StateManagerTest, UnsubscribeRemovesTheSameMethodOfTheSameObjectOnly) {
    Begin();
    auto& a = engine::GameObject::Create("A").AddComponent<Listener>();
    auto& b = engine::GameObject::Create("B").AddComponent<Listener>();
    using E = EventToSubscribe;
    GameStateManager::SubscribeToEvent(GameState::Game, E::EventEnter, &a, &Listener::OnEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, E::EventEnter, &a, &Listener::OnOtherEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, E::EventEnter, &b, &Listener::OnEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, E::EventEnter, StateAction(&CountFreeCall));
    // True here and also below, where nothing was subscribed to that event: the result does not
    // tell whether a match was found.
    EXPECT_TRUE(
        GameStateManager::UnsubscribeFromEvent(GameState::Game, E::EventEnter, &a, &Listener::OnEnter));
    // Another event of the same state is a different subscription.
    EXPECT_TRUE(
        GameStateManager::UnsubscribeFromEvent(GameState::Game, E::EventExit, &b, &Listener::OnEnter));
    // The counter is global and could hold calls from elsewhere, so it is cleared just before the
    // change that is measured.
    g_freeCalls = 0;
    gsm().ChangeState(GameState::Game);
    Apply();
    EXPECT_EQ(a.enters, 0);
    EXPECT_EQ(a.otherEnters, 1);
    EXPECT_EQ(b.enters, 1);
    EXPECT_EQ(g_freeCalls, 1);
}

// The listener never unsubscribes, so the manager has to notice by itself that the object is gone.
TEST_F(StateManagerTest, DestroyedSubscriberIsNotCalled) {
    Begin();
    auto& go = engine::GameObject::Create("Gone");
    auto& l = go.AddComponent<Listener>();
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, &l, &Listener::OnEnter);
    // Destroyed immediately, so the object is certainly gone when Game is entered.
    engine::DestroyImmediate(&go);
    gsm().ChangeState(GameState::Game);
    Apply();  // would touch freed memory if it were called
    EXPECT_EQ(Stack(), (States{GameState::Game}));
}

TEST_F(StateManagerTest, SubscriptionsWithoutAManagerAreRefused) {
    engine::DestroyImmediate(&gsm().gameObject());
    // Drops the fixture's pointer to the object just destroyed; only static calls follow, and
    // these must answer without an instance.
    manager = nullptr;
    EXPECT_FALSE(GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter,
                                                    StateAction(&CountFreeCall)));
    EXPECT_FALSE(GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter,
                                                        StateAction(&CountFreeCall)));
    EXPECT_FALSE(GameStateManager::IsReady());
    EXPECT_EQ(GameStateManager::StaticGetGameState(), GameState::INVALID);
}

// --- post-game order ---

class Screens : public sy::RoundPostGameScreens {
  public:
    bool WillShowFinishedObjective() const override { return objective; }
    bool ShouldShowCompletedStarLevel() const override { return starLevel; }
    bool objective = false;
    bool starLevel = false;
};

// A static function of the given state alone, so no manager is built. States outside the chain,
// such as Game, lead straight to ScoreScreen, and ScoreScreen leads to itself, which ends the
// chain.
TEST(PostGameOrder, NextStateFollowsTheFixedOrder) {
    using G = GameState;
    const std::vector<std::pair<G, G>> cases = {
        {G::CargoCountScreen, G::PostGame},
        {G::PostGame, G::PostGameCompletedStarLevel},
        {G::PostGameCompletedStarLevel, G::PostGameClaimObjectives},
        {G::PostGameClaimObjectives, G::ScoreScreen},
        {G::ScoreScreen, G::ScoreScreen},
        {G::PostGameClaimRoundContainers, G::ScoreScreen},
        {G::Game, G::ScoreScreen},
    };
    for (auto [from, to] : cases)
        EXPECT_EQ(GameStateManager::GetNextPostGameState(from), to) << GameStateManager::Name(from);
}

// From PostGame the next two states are both optional and both skipped, so a single call lands on
// ScoreScreen.
TEST_F(StateManagerTest, PostGameStatesWithNothingToShowAreSkipped) {
    Begin();
    gsm().ChangeState(GameState::CargoCountScreen);
    Apply();
    // Without the screens neither optional state shows; PostGame always does.
    gsm().PushNextPostGameState(GameState::CargoCountScreen);
    Apply();
    // One entry, not two: despite the name of the call, the next state takes the place of the old
    // one.
    EXPECT_EQ(Stack(), (States{GameState::PostGame}));
    gsm().PushNextPostGameState(GameState::PostGame);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::ScoreScreen}));
}

TEST_F(StateManagerTest, PostGameStatesWithSomethingToShowAreVisitedInOrder) {
    Screens screens;
    // Registered before the manager builds its stack, while the flags change afterwards: they are
    // asked at each step and not remembered.
    sy::RoundContext::On(gsm().gameObject()).SetPostGameScreens(&screens);
    Begin();
    screens.objective = true;
    // The star level has nothing to show yet, so it is passed over and the objectives come next.
    gsm().PushNextPostGameState(GameState::PostGame);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::PostGameClaimObjectives}));
    screens.starLevel = true;
    // The argument decides where to continue from, not the top of the stack:
    // PostGameClaimObjectives is showing, yet the search starts again after PostGame and now stops
    // at the star level.
    gsm().PushNextPostGameState(GameState::PostGame);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::PostGameCompletedStarLevel}));
    gsm().PushNextPostGameState(GameState::PostGameCompletedStarLevel);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::PostGameClaimObjectives}));
}

}  // namespace
