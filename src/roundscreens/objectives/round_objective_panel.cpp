/*
 * Keeps a small panel in step with the current objective and closes that objective when the round
 * is over. During play, Update polls the state stack and shows or hides the panel, while timed
 * routines raise held_ to keep it up regardless of the state. After the round,
 * OnEnterClaimObjectives picks one of three routines, and each ends in EndGameState, which moves
 * the post-game on. While finishing_ is set, neither Update nor an objective's state change
 * touches the panel. The objective is looked up through currentObjective each time it is needed,
 * because it can change or vanish between frames.
 */
#include "roundscreens/objectives/round_objective_panel.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "objectives/city_objective.h"
#include "objectives/city_objective_descriptions.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "presentation/audio/cues/sfx_events.h"
#include "ui/localisation/language/localisation.h"
#include "ui/round/round_widgets.h"

namespace sy {

namespace {

using objectives::CityObjective;
using EventToSubscribe = GameStateManager::EventToSubscribe;
using namespace round_ui;

const engine::Color COMPLETED_PLATE{0.20f, 0.46f, 0.26f, 0.95f};
const engine::Color FAILED_PLATE{0.52f, 0.20f, 0.18f, 0.95f};

}  // namespace

// The component sits on the root and only the child body is switched on and off, so hiding the
// panel does not switch off the object that runs Update and the routines.
RoundObjectivePanel& RoundObjectivePanel::Create(engine::Transform& parent, FindObjective objective,
                                                 GameStateManager* states) {
    engine::ui::RectTransform& root = Node(parent, "RoundObjective", {1.0f, 1.0f}, {-230, -170}, {420, 150});
    auto& panel = root.gameObject().AddComponent<RoundObjectivePanel>();
    panel.objective_ = std::move(objective);
    panel.states_ = states;
    engine::ui::RectTransform& body = Node(root.transform(), "Body", {0.5f, 0.5f}, {0, 0}, {420, 150});
    panel.body = &body.gameObject();
    panel.background = &Panel(body, PANEL);
    LocalisedLabel(Node(body.transform(), "Heading", {0.5f, 1.0f}, {0, -20}, {390, 26}),
                   "UI_Objective_Heading", 18, GOLD, true);
    engine::ui::Text& description =
        Label(Node(body.transform(), "Description", {0.5f, 1.0f}, {0, -58}, {390, 48}), 19, INK, true);
    description.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    panel.objectiveLabel = &description;
    panel.statusLabel =
        &Label(Node(body.transform(), "Status", {0.0f, 0.0f}, {105, 24}, {190, 26}), 17, SOFT);
    engine::ui::RectTransform& reward = Node(body.transform(), "Reward", {1.0f, 0.0f}, {-105, 24}, {190, 26});
    panel.rewardLabel = &Label(reward, 17, GOLD);
    panel.rewardTransform = &reward.transform();
    engine::ui::RectTransform& single =
        Node(body.transform(), "SingleAttempt", {0.5f, 0.0f}, {0, -14}, {220, 24});
    Panel(single, STOP);
    LocalisedLabel(Node(single.transform(), "Text", {0.5f, 0.5f}, {0, 0}, {210, 22}),
                   "UI_Objective_SingleAttempt", 15, INK, true);
    panel.singleAttemptObjectiveParent = &single.gameObject();
    // Matches the initial look_ of Hidden and isShowing_ of false, so Update leaves the panel
    // alone until a state asks for it.
    body.gameObject().SetActive(false);
    return panel;
}

// Null when no finder is set, when the finder has nothing, or when the objective is not opened
// yet. Callers must test the result each time and not keep it across a wait.
CityObjective* RoundObjectivePanel::currentObjective() const {
    CityObjective* objective = objective_ ? objective_() : nullptr;
    return objective && objective->IsOpened() ? objective : nullptr;
}

// Covers the two cases in which OnEnterClaimObjectives runs a claim or removal sequence, so a
// change to the conditions there belongs here too. An objective already finished is ruled out
// before either test.
bool RoundObjectivePanel::WillShowFinishObjectiveAfterGameRound() const {
    const CityObjective* objective = currentObjective();
    if (!objective || objective->IsFinished()) return false;
    if (objective->progress() && objective->progress()->completed()) return true;
    const auto* system = objectives::ObjectiveSystemManager::IsInitialised()
                             ? objectives::ObjectiveSystemManager::instance()
                             : nullptr;
    return system && system->ShouldCloseSingleAttemptObjective(*objective);
}

void RoundObjectivePanel::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &RoundObjectivePanel::OnEnterGame);
    GameStateManager::SubscribeToEvent(GameState::PostGameClaimObjectives, EventToSubscribe::EventEnter, this,
                                       &RoundObjectivePanel::OnEnterClaimObjectives);
    stateChanged_ = CityObjective::StaticOnStateChanged.Subscribe([this](CityObjective& changed) {
        // The event is raised for every objective, so others are filtered out by address; a null
        // current objective matches none. During a post-game sequence the change is ignored, or
        // Refresh would overwrite the texts that the sequence has set.
        if (&changed != currentObjective() || finishing_) return;
        Refresh(changed);
        // The completion display runs only when Game is on top. A completion in another state just
        // refreshes the labels.
        const GameStateManager* states = states_.Get();
        if (changed.progress() && changed.progress()->completed() && states &&
            states->IsTopState(GameState::Game))
            engine::StartRoutine(*this, CompleteDuringRound());
    });
    // Fills the labels with what is known already; the panel itself stays hidden.
    if (const CityObjective* objective = currentObjective()) Refresh(*objective);
}

// Undoes Start's subscriptions with the same state, event and method, so that no event reaches a
// destroyed panel.
void RoundObjectivePanel::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &RoundObjectivePanel::OnEnterGame);
    GameStateManager::UnsubscribeFromEvent(GameState::PostGameClaimObjectives, EventToSubscribe::EventEnter,
                                           this, &RoundObjectivePanel::OnEnterClaimObjectives);
    stateChanged_.Reset();
}

bool RoundObjectivePanel::ShouldBeShowingInGame() const {
    const GameStateManager* states = states_.Get();
    if (!states || !currentObjective()) return false;
    return std::any_of(statesToShow.begin(), statesToShow.end(),
                       [states](GameState s) { return states->IsTopState(s); });
}

// Timed displays own the panel while they run. Without the first test, an opening display in state
// Game would be hidden on the next frame, because Game is not in the default statesToShow.
// Comparing with isShowing_ makes Show and Hide run on a change and not every frame.
void RoundObjectivePanel::Update() {
    if (held_ > 0 || finishing_) return;
    const bool show = ShouldBeShowingInGame();
    if (show != isShowing_) show ? Show() : Hide();
}

void RoundObjectivePanel::Show() {
    CityObjective* objective = currentObjective();
    if (objective) Refresh(*objective);
    isShowing_ = true;
    // Only a hidden panel goes to InProgress, so a call to Show while the completed or failed
    // plate is up leaves that plate in place.
    if (look_ == Look::Hidden) SetLook(Look::InProgress);
}

void RoundObjectivePanel::Hide() {
    isShowing_ = false;
    SetLook(Look::Hidden);
}

// Hidden and InProgress share the plain plate and leave the status text as Refresh wrote it.
// Completed and Failed write their own text, so Refresh has to come before SetLook: afterwards it
// would replace the failed text with the progress.
void RoundObjectivePanel::SetLook(Look look) {
    look_ = look;
    if (engine::GameObject* b = body.Get()) b->SetActive(look != Look::Hidden);
    if (engine::ui::Image* plate = background.Get())
        plate->SetColor(look == Look::Completed ? COMPLETED_PLATE
                        : look == Look::Failed  ? FAILED_PLATE
                                                : PANEL);
    if (engine::ui::Text* status = statusLabel.Get()) {
        if (look == Look::Completed) status->SetText(Localisation::GetString("UI_Objective_Complete"));
        if (look == Look::Failed) status->SetText(Localisation::GetString("UI_Objective_Failed"));
    }
}

void RoundObjectivePanel::Refresh(const CityObjective& objective) {
    const auto& progress = objective.progress();
    const bool completed = progress && progress->completed();
    if (engine::ui::Text* t = objectiveLabel.Get())
        t->SetText(objectives::CityObjectiveDescriptions::GetDescriptionText(objective));
    if (engine::GameObject* single = singleAttemptObjectiveParent.Get())
        single->SetActive(objective.data().isSingleAttemptObjective);
    const int target = objective.data().X;
    // An objective without a progress record counts as not started.
    const int reached = progress ? progress->get().varXProgress : 0;
    if (engine::ui::Text* t = statusLabel.Get()) {
        if (completed) {
            t->SetText(Localisation::GetString("UI_Objective_Complete"));
        } else if (target > 1) {
            // Progress is capped at the target: 7 reached of 5 reads as 5 and 5. A target of 1 or
            // less has no steps worth counting and gets the plain in-progress text below.
            t->SetText(Localisation::Format("UI_Objective_Progress", {std::min(reached, target), target}));
        } else {
            t->SetText(Localisation::GetString("UI_Objective_InProgress"));
        }
    }
    if (engine::ui::Text* t = rewardLabel.Get())
        t->SetText(objective.HasReward()
                       ? Localisation::Format("UI_Objective_RewardIs", {objective.GetRewardText()})
                       : std::string());
}

// Game can be entered more than once in a round, for example after a pause, but the opening
// display runs once. With no objective the flag stays unset, so a later entry can still show it.
void RoundObjectivePanel::OnEnterGame() {
    if (openingShown_ || !currentObjective()) return;
    openingShown_ = true;
    engine::StartRoutine(*this, OpeningDisplay());
}

// held_ is a count because displays can overlap. With the default times, an objective completed 1
// second into the opening raises it to 2; the completion lets go at 2.5 seconds, and the opening
// hides the panel at 3.
engine::Routine RoundObjectivePanel::OpeningDisplay() {
    ++held_;
    Show();
    co_await engine::WaitSeconds{ingameDisplayTime};
    --held_;
    // Hides only as the last holder, and not when a post-game sequence has taken over or the
    // current state wants the panel. Otherwise whoever still holds it does the hiding.
    if (held_ == 0 && !finishing_ && !ShouldBeShowingInGame()) Hide();
}

// Show has Refresh write the completed text at once; the plate changes colour only after the first
// delay. No reward is claimed here.
engine::Routine RoundObjectivePanel::CompleteDuringRound() {
    ++held_;
    Show();
    co_await engine::WaitSeconds{delayBeforeShowingCompletion};
    SetLook(Look::Completed);
    co_await engine::WaitSeconds{delayBeforeHidingFailedObjective};
    --held_;
    // Hidden once it should no longer show (at once while the round plays on); the reward waits for the
    // post-game.
    co_await engine::WaitWhile{[this] { return held_ > 0 || finishing_ || ShouldBeShowingInGame(); }};
    if (!finishing_) Hide();
}

// Every path must start a routine that reaches EndGameState, or the post-game would stay in this
// state.
void RoundObjectivePanel::OnEnterClaimObjectives() {
    CityObjective* objective = currentObjective();
    if (!objective) {
        engine::StartRoutine(*this, EndNextFrame());
        return;
    }
    Refresh(*objective);
    const auto* system = objectives::ObjectiveSystemManager::IsInitialised()
                             ? objectives::ObjectiveSystemManager::instance()
                             : nullptr;
    // The test for IsFinished keeps an objective that has been finished already from being claimed
    // a second time.
    if (objective->progress() && objective->progress()->completed() && !objective->IsFinished()) {
        engine::StartRoutine(*this, ClaimAfterRound());
    } else if (system && system->ShouldCloseSingleAttemptObjective(*objective)) {
        engine::StartRoutine(*this, RemoveAfterRound());
    } else {
        engine::StartRoutine(*this, EndNextFrame());
    }
}

// With the default delays the plate turns after 0.5 seconds and the reward is claimed at 2.5.
// finishing_ is set before Show so that Update cannot hide the panel in between.
engine::Routine RoundObjectivePanel::ClaimAfterRound() {
    finishing_ = true;
    Show();
    co_await engine::WaitSeconds{delayBeforeShowingCompletion};
    SetLook(Look::Completed);
    SFXEvents::ObjectiveCompleteAnim();
    co_await engine::WaitSeconds{delayBeforeCompleting};
    co_await engine::WaitSeconds{delayBeforeClaimingReward};
    // Found again: the objective lists may have changed while the sequence waited.
    if (CityObjective* objective = currentObjective()) {
        objective->ClaimRewards(rewardTransform.Get(), nullptr);
        if (engine::ui::Text* status = statusLabel.Get())
            status->SetText(Localisation::GetString("UI_Objective_Claimed"));
    }
    // Reached even when the objective has gone, so the post-game moves on either way.
    EndGameState();
}

// Show has to precede SetLook(Failed), since its Refresh writes the progress text that the failed
// text then replaces.
engine::Routine RoundObjectivePanel::RemoveAfterRound() {
    finishing_ = true;
    Show();
    co_await engine::WaitSeconds{delayBeforeShowingCompletion};
    SetLook(Look::Failed);
    SFXEvents::ObjectiveFailAnim();
    co_await engine::WaitSeconds{delayBeforeHidingFailedObjective};
    // Objective and system are both looked up again after the 1.5 seconds of default waits; if
    // either is missing, nothing is closed and the sequence still ends normally.
    if (CityObjective* objective = currentObjective())
        if (objectives::ObjectiveSystemManager::IsInitialised())
            if (auto* system = objectives::ObjectiveSystemManager::instance())
                system->CheckToCloseSingleAttemptObjective(*objective);
    co_await engine::WaitSeconds{delayBeforeReturningToWorldMap};
    EndGameState();
}

// Waits a frame so that the next state is not pushed from inside the enter event of this one.
engine::Routine RoundObjectivePanel::EndNextFrame() {
    co_await engine::NextFrame{};
    EndGameState();
}

// Clearing finishing_ hands the panel back to Update, which hides it once no state wants it. The
// push is skipped when another state is already on top, so the post-game is not advanced twice.
void RoundObjectivePanel::EndGameState() {
    // The post-game's next screens have it hidden.
    finishing_ = false;
    GameStateManager* states = states_.Get();
    if (states && states->IsTopState(GameState::PostGameClaimObjectives))
        states->PushNextPostGameState(GameState::PostGameClaimObjectives);
}

}  // namespace sy
