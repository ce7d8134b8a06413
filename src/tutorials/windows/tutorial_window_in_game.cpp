/*
 * Connects the state machine, the tutorial queue and the tutorial runner to one window. State
 * subscriptions made on waking drive everything: entering PreGame starts listening to the queue, a
 * queue notice pops a tutorial into the runner, and the two tutorial states tick that runner. Bind
 * gives the runner its event set and round adapter, and relays the runner's events to the round's
 * own link. The runner calls back through the host interface to show, hide or dim the window, so
 * Bind has to come before a tutorial is run for its events to reach the round.
 */
#include "tutorials/windows/tutorial_window_in_game.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/image.h"
#include "round/assembly/round_tutorials.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/windows/tutorial_round_adapter.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialWindowInGame);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void TutorialWindowInGame::Awake() {
    UIWindowCanvas::Awake();
    // The window stays active while hidden: the runner goes on under steps that hide it.
    keepEnabled = true;
    GameStateManager::SubscribeToEvent(GameState::PreGame, EventToSubscribe::EventEnter, this,
                                       &TutorialWindowInGame::HandlePreGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial, EventToSubscribe::EventUpdate, this,
                                       &TutorialWindowInGame::HandleStateUpdate);
    GameStateManager::SubscribeToEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate, this,
                                       &TutorialWindowInGame::HandleStateUpdate);
    stateSubscribed_ = true;
    StartHidden();
}

// May be called again: the old runner subscriptions are cleared before new ones are added, so an
// event is not handled twice. Both references are kept as plain pointers and must outlive their
// use here, while the level is held through a Ref that can be tested later.
void TutorialWindowInGame::Bind(RoundTutorials& tutorials, TutorialRunnerEvents& events,
                                LevelController* level, TutorialRoundAdapter::Results results) {
    roundTutorials_ = &tutorials;
    runnerEvents_ = &events;
    level_ = level;
    round_ = std::make_unique<TutorialRoundAdapter>(level, std::move(results));
    tutorialRunner.context.events = &events;
    tutorialRunner.context.round = round_.get();
    tutorialRunner.context.routineOwner = engine::Ref<engine::Behaviour>(this);
    runnerSubscriptions_.Clear();
    runnerSubscriptions_ += events.OnTutorialStarted.Subscribe([this](TutorialData& t) {
        const TutorialDataStep first = t.GetStep(0, 0);
        // A tutorial whose first step is hidden starts without a fade-in, yet the round is still
        // told that it started.
        if (!first.shouldBeHidden) FadeIn();
        if (roundTutorials_) roundTutorials_->OnTutorialStarted.Invoke(t.name());
    });
    runnerSubscriptions_ += events.OnTutorialFinished.Subscribe([this](TutorialData& t) {
        FadeOut();
        if (roundTutorials_) roundTutorials_->OnTutorialFinished.Invoke(t.name());
    });
    runnerSubscriptions_ += events.OnTutorialStepStarted.Subscribe(
        [this](TutorialData& t, int seq, int step) { ForwardStepEvent(t, seq, step, true); });
    runnerSubscriptions_ += events.OnTutorialStepFinished.Subscribe(
        [this](TutorialData& t, int seq, int step) { ForwardStepEvent(t, seq, step, false); });
}

// Copies the step fields the round needs into its own step type, so started and finished events
// carry the same data. Without a link to the round nothing is sent.
void TutorialWindowInGame::ForwardStepEvent(TutorialData& tutorial, int sequence, int step, bool started) {
    if (!roundTutorials_) return;
    const TutorialDataStep data = tutorial.GetStep(sequence, step);
    TutorialStep s;
    s.allowGameInput = data.allowGameInput;
    s.allowGameToPlay = data.allowGameToPlay;
    s.clearActiveBoosts = data.clearActiveBoosts;
    s.gamepace = data.gamepace;
    if (data.overrideSpawning) {
        // The callback may run after the level is gone, so it captures the Ref and looks the level
        // up on each call; with a dead level it does nothing.
        s.overrideSpawning = [level = level_, spawn = data.overrideSpawning] {
            if (LevelController* l = level.Get()) l->OverrideSpawning(spawn);
        };
    }
    if (started) {
        roundTutorials_->OnStepStarted.Invoke(tutorial.name(), s);
    } else {
        roundTutorials_->OnStepFinished.Invoke(tutorial.name(), s);
    }
}

void TutorialWindowInGame::OnDestroy() {
    // The flag keeps a window that never woke from removing handlers it did not add. Each
    // StateAction is rebuilt from the same object and method that were used to subscribe.
    if (stateSubscribed_) {
        GameStateManager::UnsubscribeFromEvent(GameState::PreGame, EventToSubscribe::EventEnter,
                                               StateAction(this, &TutorialWindowInGame::HandlePreGameEnter));
        GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial, EventToSubscribe::EventUpdate,
                                               StateAction(this, &TutorialWindowInGame::HandleStateUpdate));
        GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                               StateAction(this, &TutorialWindowInGame::HandleStateUpdate));
        stateSubscribed_ = false;
    }
    runnerSubscriptions_.Clear();
    queueSubscription_.Reset();
}

void TutorialWindowInGame::HandlePreGameEnter() {
    // Assigning to the one member replaces the earlier subscription, so entering PreGame again
    // does not add a second listener.
    queueSubscription_ = TutorialQueue::OnTutorialAddedToQueue.Subscribe([this] { HandleTutorialQueued(); });
}

void TutorialWindowInGame::HandleTutorialQueued() {
    tutorialRunner.LoadTutorialAssets();
    // The notice carries no tutorial, so it is popped here, and a null result ends the attempt
    // before anything runs.
    std::shared_ptr<TutorialData> tutorial = TutorialQueue::PopTutorial();
    if (!tutorial) return;
    engine::Log::Info("Round tutorial {0} starts", tutorial->name());
    // The pointer is moved away here, which is why the name is logged first. Passing the window as
    // host lets the runner show and hide it and switch its input.
    tutorialRunner.RunTutorial(std::move(tutorial), *this);
}

void TutorialWindowInGame::HandleStateUpdate() {
    if (tutorialRunner.IsTutorialFinished()) {
        // The runner is no longer ticked once finished, and the IsShowing test keeps this
        // per-update call from asking for a fade-out on a hidden window.
        if (IsShowing()) FadeOut();
        return;
    }
    tutorialRunner.Update();
}

void TutorialWindowInGame::SetWindowInputEnabled(bool enabled) {
    // The dimming shows only while the window takes the taps (the round is held for the guide).
    if (engine::ui::Image* dim = GetComponent<engine::ui::Image>()) {
        engine::Color c = dim->color();
        // Only alpha changes: 0.22 with input on, 0 with input off. The image component stays in
        // place and keeps its tint.
        c.a = enabled ? DIM_ALPHA : 0.0f;
        dim->SetColor(c);
    }
    if (enabled) {
        EnableInput();
    } else {
        DisableInput();
    }
}

void TutorialWindowInGame::OnPointerClick(engine::ui::PointerEventData&) {
    tutorialRunner.OnPointerClick();
}

void TutorialWindowInGame::WindowWillShow() {
    for (const engine::Ref<engine::GameObject>& go : disableWhenHidden)
        if (engine::GameObject* g = go.Get()) g->SetActive(true);
}

void TutorialWindowInGame::WindowDidHide() {
    // A step may hide the window in the middle of a tutorial, and later steps still need the
    // assets, so they are unloaded only when the runner has finished.
    if (tutorialRunner.IsTutorialFinished()) tutorialRunner.UnloadTutorialAssets();
    for (const engine::Ref<engine::GameObject>& go : disableWhenHidden)
        if (engine::GameObject* g = go.Get()) g->SetActive(false);
}

}  // namespace sy
