/*
 * Drives the round's state machine with fakes in place of the round's neighbours, and checks the
 * state stack, the calls the fakes noted and the static flags. The fixture puts the state
 * components and the round's context on one object, where they share the fakes. A test begins in
 * PreGame or Game, then asks for changes through the state machine, the pause functions or
 * tutorial events. A request takes effect in Apply, so checks made before it see what happens at
 * once and checks after it see the new state. Stacks are listed from the bottom up, with the state
 * on top last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/spawning/game_pace.h"
#include "round/states/state_game.h"
#include "round/states/state_game_tutorial.h"
#include "round/states/state_pause.h"
#include "round/states/state_post_game.h"
#include "round/states/state_pre_game.h"
#include "round/states/state_wait_for_crash.h"
#include "round_doubles.h"
#include "round_test_support.h"

using namespace round_test;
using sy::GameStateManager;
using States = std::vector<GameState>;
using Calls = std::vector<std::string>;

namespace {

constexpr double STATES_FRAME = 1.0 / 60;

// The fakes are members, so they outlive TearDown, in which the round that holds pointers to them
// goes away.
class RoundStatesTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("States");
        // The states ask the neighbours installed on the round's context beside them.
        sy::RoundContext& round = sy::RoundContext::On(go);
        context = &round;
        // The neighbours are installed before the state components are added, so a component finds
        // them from the moment it exists.
        round.SetInput(&input);
        round.SetObjectives(&objectives);
        round.SetBoosts(&boosts);
        round.SetTutorials(&tutorials);
        round.SetLevel(&level);
        round.SetSounds(&sounds);
        round.SetCrashLives(&lives);
        go.AddComponent<sy::StatePreGame>();
        go.AddComponent<sy::StateGame>();
        // Kept so that a test can reach the shared object and destroy it with all its states.
        tutorialRunner = &go.AddComponent<sy::StateGameTutorial>();
        go.AddComponent<sy::StatePause>();
        // Kept because the crash tests set its tutorial and call its cargo count directly.
        crashRunner = &go.AddComponent<sy::StateWaitForCrash>();
        go.AddComponent<sy::StatePostGame>();
        go.AddComponent<sy::StateCountCargo>();
    }
    void TearDown() override {
        RoundTest::TearDown();
        // This count is static and would carry over into the next test. It is cleared after the
        // base teardown, so nothing done there can change it again.
        sy::StatePause::allowPauseStack = 0;
        engine::Input::Reset();
    }
    /// [Game], entered through PreGame.
    void BeginInGame() {
        Begin();
        // Replaces PreGame and is not pushed over it, so the stack holds Game alone.
        gsm().ChangeState(GameState::Game);
        Apply();
    }
    // The first flag chooses between Game_Tutorial and Game_Tutorial_Paused; the second decides
    // whether input is enabled during the step.
    static sy::TutorialStep Step(bool allowPlay, bool allowInput) {
        sy::TutorialStep step;
        step.allowGameToPlay = allowPlay;
        step.allowGameInput = allowInput;
        return step;
    }

    FakeInput input;
    FakeSounds sounds;
    FakeCrashLives lives;
    FakeObjectives objectives;
    FakeBoosts boosts;
    FakeTutorials tutorials;
    sy::RoundContext* context = nullptr;
    FakeLevelController level;
    sy::StateGameTutorial* tutorialRunner = nullptr;
    sy::StateWaitForCrash* crashRunner = nullptr;
};

// --- PreGame and Game ---

TEST_F(RoundStatesTest, EnteringPreGameAnnouncesItAndHoldsBackNewObjectives) {
    int announced = 0;
    // Subscribed before Begin, because PreGame is entered during that call. The returned handle is
    // kept for as long as the handler is needed.
    auto sub = context->stateEvents().OnPreGameEnter.Subscribe([&] { ++announced; });
    Begin();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(objectives.prevented, 1);
}

TEST_F(RoundStatesTest, InputAndPlayingFlagFollowTheFocusOfGame) {
    BeginInGame();
    EXPECT_TRUE(input.enabled);
    EXPECT_TRUE(sy::StateGame::IsGameCurrentlyPlaying);
    // Drops what entering Game noted, so the comparison below sees the calls of the pause alone.
    input.calls.clear();

    sy::StatePause::PauseGame(context);
    Apply();
    // The order counts: touches in progress are cancelled before input is switched off.
    EXPECT_EQ(input.calls, (Calls{"cancel", "disable"}));
    EXPECT_FALSE(sy::StateGame::IsGameCurrentlyPlaying);

    sy::StatePause::ResumeGame(context);
    Apply();
    EXPECT_TRUE(input.enabled);
    EXPECT_TRUE(sy::StateGame::IsGameCurrentlyPlaying);
}

TEST_F(RoundStatesTest, DestroyingTheGameRunnerClearsThePlayingFlag) {
    BeginInGame();
    ASSERT_TRUE(sy::StateGame::IsGameCurrentlyPlaying);
    // All state components sit on this one object, so the Game state goes with it. The flag is
    // static and would otherwise outlast the object; it is checked without a further frame.
    engine::DestroyImmediate(&tutorialRunner->gameObject());
    EXPECT_FALSE(sy::StateGame::IsGameCurrentlyPlaying);
}

TEST_F(RoundStatesTest, TheSaveOwnerWritesNoDueSaveWhileTheRoundOrATutorialStepPlays) {
    // The save owner is created apart from the round and gets a frame of its own, so its answer
    // can be read before the round plays.
    engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
    eng().Frame(STATES_FRAME);
    sy::PlayerProgression& progression = *sy::PlayerProgression::instance();
    EXPECT_TRUE(progression.IsSavingOnUpdateEnabled()) << "before the round";

    BeginInGame();
    EXPECT_FALSE(progression.IsSavingOnUpdateEnabled()) << "the round plays";
    sy::StatePause::PauseGame(context);
    Apply();
    EXPECT_TRUE(progression.IsSavingOnUpdateEnabled()) << "paused: a due save may be written";

    sy::StatePause::ResumeGame(context);
    Apply();
    tutorials.OnTutorialStarted.Invoke("tutorials/first");
    tutorials.OnStepStarted.Invoke("tutorials/first", Step(true, false));
    Apply();
    // Both flags can hold saving back, so this one is cleared by hand to show that the tutorial's
    // is enough.
    sy::StateGame::IsGameCurrentlyPlaying = false;  // the tutorial's answer alone
    EXPECT_FALSE(progression.IsSavingOnUpdateEnabled()) << "a tutorial step lets the round play";
    tutorials.OnStepStarted.Invoke("tutorials/first", Step(false, false));
    Apply();
    EXPECT_TRUE(progression.IsSavingOnUpdateEnabled()) << "a tutorial step that holds the round";
}

// --- tutorials ---

TEST_F(RoundStatesTest, StepThatLetsTheRoundPlayPushesGameTutorial) {
    BeginInGame();
    tutorials.OnTutorialStarted.Invoke("tutorials/first");
    // The name is set as soon as the tutorial starts, with no Apply; the state itself is pushed by
    // the first step.
    EXPECT_EQ(sy::StateGameTutorial::TutorialInProgress, "tutorials/first");
    EXPECT_TRUE(sy::StateGameTutorial::IsTutorialActive());
    tutorials.OnStepStarted.Invoke("tutorials/first", Step(true, false));
    Apply();
    // The tutorial state lies over Game, which stays beneath it to be returned to.
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Game_Tutorial}));
    EXPECT_TRUE(sy::StateGameTutorial::IsCurrentlyPlaying);
    EXPECT_TRUE(sy::StateGameTutorial::IsTutorialRunning());
    // The step allows no input.
    EXPECT_FALSE(input.enabled);
}

TEST_F(RoundStatesTest, FirstStepDuringAPendingChangeOverridesItWithoutWarning) {
    BeginInGame();
    // Capturing starts after the round has begun, so warnings from the setup are not counted.
    engine::LogCapture log;
    // This change is still waiting when the step starts. The step's state takes its place, so the
    // cargo screen never gets onto the stack.
    gsm().ChangeState(GameState::CargoCountScreen);
    tutorials.OnStepStarted.Invoke("tutorials/first", Step(false, false));
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Game_Tutorial_Paused}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RoundStatesTest, ConsecutivePlayingStepsOnlyRefreshTheInput) {
    BeginInGame();
    tutorials.OnStepStarted.Invoke("t", Step(true, false));
    Apply();
    input.calls.clear();
    tutorials.OnStepStarted.Invoke("t", Step(true, true));
    // The playing tutorial state is already on top, so the second step asks for no change and
    // switches the input at once, before Apply.
    EXPECT_FALSE(gsm().IsChangingState());
    EXPECT_EQ(input.calls, (Calls{"enable"}));
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Game_Tutorial}));
}

TEST_F(RoundStatesTest, StepThatHoldsTheRoundReplacesThePlayingTutorialState) {
    BeginInGame();
    tutorials.OnStepStarted.Invoke("t", Step(true, true));
    Apply();
    // The paused state takes the place of the playing one; pushing it would leave three states on
    // the stack.
    tutorials.OnStepStarted.Invoke("t", Step(false, false));
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Game_Tutorial_Paused}));
    EXPECT_FALSE(sy::StateGameTutorial::IsCurrentlyPlaying);
}

TEST_F(RoundStatesTest, FinishedTutorialPopsItsStateAndClearsTheFlags) {
    BeginInGame();
    tutorials.OnTutorialStarted.Invoke("t");
    tutorials.OnStepStarted.Invoke("t", Step(true, true));
    Apply();
    // Finishing asks for the pop, which Apply then carries out, leaving Game on top.
    tutorials.OnTutorialFinished.Invoke("t");
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
    EXPECT_FALSE(sy::StateGameTutorial::IsTutorialActive());
    EXPECT_FALSE(sy::StateGameTutorial::IsCurrentlyPlaying);
}

TEST_F(RoundStatesTest, StepSettingsEndBoostsScaleThePaceAndOverrideSpawning) {
    BeginInGame();
    sy::TutorialStep step = Step(true, true);
    step.clearActiveBoosts = true;
    step.gamepace = 0.5f;
    int spawnOverrides = 0;
    step.overrideSpawning = [&] { ++spawnOverrides; };
    // There is no Apply in this test: the step's settings act while the event is being handled.
    tutorials.OnStepStarted.Invoke("tutorials/slow", step);
    EXPECT_EQ(boosts.ended, 1);
    EXPECT_EQ(spawnOverrides, 1);
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 0.5f);
    tutorials.OnStepFinished.Invoke("tutorials/slow", step);
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 1.0f);
    // The scaler is filed under the tutorial's name and must be removed, not just set back to 1,
    // which the time scale alone couldn't show.
    EXPECT_EQ(sy::GamePace::instance().timeScalers().count("tutorials/slow"), 0u);
}

// --- pause ---

TEST_F(RoundStatesTest, PauseAndResumeRaiseTheirEventsAndHoldTheSounds) {
    BeginInGame();
    int paused = 0, resumed = 0;
    auto a = context->stateEvents().OnGamePaused.Subscribe([&] { ++paused; });
    auto b = context->stateEvents().OnGameResumed.Subscribe([&] { ++resumed; });
    sy::StatePause::PauseGame(context);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Pause}));
    sy::StatePause::ResumeGame(context);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
    // One call for each change, in order: the sounds are held when the pause begins and let go
    // when it ends.
    EXPECT_EQ(sounds.calls, (Calls{"pause", "resume"}));
}

TEST_F(RoundStatesTest, PauseIsIgnoredWhenItMayNotHappen) {
    BeginInGame();
    struct Case {
        const char* why;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    // Each case sets up one thing that forbids a pause and a way to undo it, so that the next case
    // starts from Game again. The first has to apply its pending push and pop it once more to get
    // there.
    const std::vector<Case> cases = {
        {"change pending", [&] { gsm().PushState(GameState::WaitForCrash); },
         [&] {
             Apply();
             gsm().PopState();
             Apply();
         }},
        {"tutorial queued", [&] { tutorials.queued = {"t"}; }, [&] { tutorials.queued.clear(); }},
        {"crashes used up", [&] { lives.exceeded = true; }, [&] { lives.exceeded = false; }},
    };
    for (const Case& c : cases) {
        // The obstacle is present just while the pause is asked for. It is gone before Apply, so a
        // pause that had been accepted would not be held up by it.
        c.arrange();
        sy::StatePause::PauseGame(context);
        c.undo();
        Apply();
        EXPECT_FALSE(gsm().IsInState(GameState::Pause)) << c.why;
    }
    // Covers all the cases at once: a pause that came and went again within a case would have left
    // a call here.
    EXPECT_TRUE(sounds.calls.empty());
    // Resuming while not paused does nothing either.
    sy::StatePause::ResumeGame(context);
    EXPECT_FALSE(gsm().IsChangingState());
    EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(RoundStatesTest, BackgroundPausesOnlyAPlayingRoundAndHonoursDisallowPausing) {
    BeginInGame();
    // The holds are counted. Two holds less one release leave one, so the trip to the background
    // doesn't pause the round; the release further down brings the count to zero, and then it
    // does.
    sy::StatePause::DisallowPausing();
    sy::StatePause::DisallowPausing();
    sy::StatePause::AllowPausing();
    // Into the background and straight back, with no frame run by the test in between.
    eng().SetApplicationPaused(true);
    eng().SetApplicationPaused(false);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));

    sy::StatePause::AllowPausing();
    eng().SetApplicationPaused(true);
    eng().SetApplicationPaused(false);
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Pause}));
}

TEST_F(RoundStatesTest, BackgroundDuringATutorialStateDoesNotPause) {
    BeginInGame();
    tutorials.OnStepStarted.Invoke("t", Step(true, true));
    Apply();
    eng().SetApplicationPaused(true);
    eng().SetApplicationPaused(false);
    Apply();
    // The step lets the round play, but the tutorial state is on top instead of Game, and no pause
    // is pushed over it.
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::Game_Tutorial}));
}

TEST_F(RoundStatesTest, BackKeyDuringThePauseResumesShortlyAfter) {
    BeginInGame();
    sy::StatePause::PauseGame(context);
    Apply();
    // The frames are made short on purpose: a usual one of 1/60 s, about 0.0167 s, would outlast
    // the 0.01 s wait and hide the time in between.
    engine::Input::QueueKey(engine::Key::Escape, true);
    eng().Frame(0.005);  // the key goes down; the resume waits 0.01 s
    engine::Input::QueueKey(engine::Key::Escape, false);
    eng().Frame(0.004);
    EXPECT_FALSE(gsm().IsChangingState());
    eng().Frame(0.004);  // 0.008 s after the key: still waiting
    EXPECT_FALSE(gsm().IsChangingState());
    eng().Frame(0.004);  // 0.012 s: the resume is requested after this frame's step
    EXPECT_TRUE(gsm().IsChangingState());
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game}));
}

// --- crash ---

TEST_F(RoundStatesTest, CrashEndsTheRoundAfterTheDelayWhenNoTutorialIsDue) {
    crashRunner->crashedTutorial = "tutorials/crash";
    // A tutorial that has been completed isn't queued again, so the plain delay decides when the
    // round ends.
    tutorials.completed = {"tutorials/crash"};
    BeginInGame();
    int watched = 0;
    auto sub = context->stateEvents().OnFinishedWatchingCrash.Subscribe([&] { ++watched; });
    gsm().PushState(GameState::WaitForCrash);
    Apply();
    EXPECT_TRUE(sy::StateWaitForCrash::IsWaitingForCrash());
    // The two runs close in on the delay: nothing has happened after 0.9 s, and the round has
    // ended by 1.1 s.
    eng().RunSeconds(0.9);
    EXPECT_TRUE(level.reasons.empty());
    eng().RunSeconds(0.2);
    ASSERT_EQ(level.reasons, (std::vector<sy::EndGameReason>{sy::EndGameReason::CRASHED_TRAINS}));
    EXPECT_EQ(watched, 1);
    // The runs above are real frames, so the change to the cargo screen has taken place without
    // Apply. It replaces the crash state.
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::CargoCountScreen}));
}

TEST_F(RoundStatesTest, CrashTutorialRunsFirstAndTheRoundEndsTheFrameAfterItFinishes) {
    crashRunner->crashedTutorial = "tutorials/crash";
    BeginInGame();
    gsm().PushState(GameState::WaitForCrash);
    Apply();
    // Runs past the delay after which the other crash test ends the round; here the tutorial isn't
    // completed, so it is queued instead.
    eng().RunSeconds(1.1);
    EXPECT_EQ(tutorials.queued, (Calls{"tutorials/crash"}));
    EXPECT_TRUE(level.reasons.empty());

    // The tutorial plays over the crash; while its state is on top the round does not end.
    tutorials.OnStepStarted.Invoke("tutorials/crash", Step(false, false));
    Apply();
    // Called directly to show that the check on the top state holds even when something asks for
    // the count during the tutorial.
    crashRunner->DoCargoCount();
    EXPECT_TRUE(level.reasons.empty());

    tutorials.OnTutorialFinished.Invoke("tutorials/crash");  // pops the tutorial state
    EXPECT_TRUE(level.reasons.empty());
    // The first Apply takes the tutorial state off and the crash state then ends the round; the
    // second one below carries out the change to the cargo screen that this asks for.
    Apply();
    EXPECT_EQ(level.reasons, (std::vector<sy::EndGameReason>{sy::EndGameReason::CRASHED_TRAINS}));
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::Game, GameState::CargoCountScreen}));
}

// --- post-game ---

TEST_F(RoundStatesTest, PostGamePassesStraightOnAtTheEndOfItsFrame) {
    Begin();
    int entered = 0;
    sy::StatePostGame* postGame = engine::FindObjectOfType<sy::StatePostGame>();
    ASSERT_NE(postGame, nullptr);
    // Subscribed before the state is reached, so its single entry is seen.
    auto sub = postGame->OnPostGameEntered.Subscribe([&] { ++entered; });
    gsm().ChangeState(GameState::CargoCountScreen);
    Apply();
    // Asks for the state that follows the cargo screen, which is PostGame here.
    gsm().PushNextPostGameState(GameState::CargoCountScreen);
    engine::LogCapture log;
    Apply();
    // PostGame can be seen for one step: this Apply enters it, and the next one has already moved
    // on to the score screen.
    EXPECT_EQ(Stack(), (States{GameState::PostGame}));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(gsm().IsChangingState());  // requested after the frame, applied in the next
    Apply();
    EXPECT_EQ(Stack(), (States{GameState::ScoreScreen}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
