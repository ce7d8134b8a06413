/*
 * Handles the way into and out of the pause. A click on PauseButton goes to StatePause, and the
 * state manager's enter and exit events for Pause then drive PauseView, so the view follows the
 * state and not the click. The screen's own buttons share PauseScreenButton, which wires the click
 * and leaves the action to a subclass. PauseButton works in two steps: its state handler records
 * whether it should be visible, and Update later applies that to the graphics.
 */
#include "roundscreens/hud/buttons/pause_button.h"

#include <algorithm>

#include "core/boot/loading_bar_display.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "round/assembly/round_context.h"
#include "round/assembly/round_tutorials.h"
#include "round/states/state_pause.h"

namespace sy {

// PauseScreenButton is not registered because it is abstract; a new button on the pause screen
// needs its own line here.
SY_REGISTER_COMPONENT(PauseButton);
SY_REGISTER_COMPONENT(PauseView);
SY_REGISTER_COMPONENT(ResumeFromPauseButton);
SY_REGISTER_COMPONENT(RestartFromPauseButton);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void PauseButton::Start() {
    button_ = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button_.Get()) clicked_ = b->onClick.Subscribe([this] { OnClicked(); });
    if (GameStateManager* states = RoundContext::StatesOf(*this))
        changed_ = states->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
            // Tests the state being entered. With hideDuringTutorials off, the list has no effect
            // and the button stays visible in all states.
            const bool hidden =
                std::find(hiddenStates.begin(), hiddenStates.end(), next) != hiddenStates.end();
            const bool visible = !(hideDuringTutorials && hidden);
            graphicsShouldBeVisible = visible;
            // Clicks are cut off at once, while the graphics wait for the next Update.
            if (engine::ui::Button* b = button_.Get()) b->SetInteractable(visible);
        });
}

void PauseButton::OnDestroy() {
    clicked_ = {};
    changed_ = {};
}

void PauseButton::SetRound(RoundContext& round) {
    round_ = &round;
}

void PauseButton::OnClicked() {
    const RoundContext* round = round_.Get();
    // A press made while a tutorial is queued is dropped, not remembered for later.
    if (const RoundTutorials* tutorials = RoundContext::TutorialsOf(round);
        tutorials && tutorials->IsTutorialQueued())
        return;
    StatePause::PauseGame(round);
}

void PauseButton::SetGraphicsVisible(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics,
                                     bool visible) {
    for (const auto& ref : graphics) {
        if (engine::ui::Graphic* g = ref.Get()) {
            g->SetEnabled(visible);
            g->SetVerticesDirty();
        }
    }
}

void PauseButton::Update() {
    if (graphicsToHide.empty()) return;
    // The first graphic stands for the whole list: when it already matches the wanted state, the
    // rest are taken to match too and the frame costs one comparison. Something that switches only
    // that graphic elsewhere would therefore make the whole list switch again.
    const engine::ui::Graphic* first = graphicsToHide.front().Get();
    if (!first || first->enabled() == graphicsShouldBeVisible) return;
    SetGraphicsVisible(graphicsToHide, graphicsShouldBeVisible);
    if (engine::ui::Button* b = button_.Get()) b->SetEnabled(graphicsShouldBeVisible);
}

void PauseView::Start() {
    // Both handlers must be in place before Hide deactivates the object. They are removed in
    // OnDestroy and not on disable, because the enter event has to reach the view while it is
    // inactive.
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                       &PauseView::OnPauseEnter);
    GameStateManager::SubscribeToEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                       &PauseView::OnPauseExit);
    engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
    // A view set up without a canvas group gets one here. It is stored before Hide runs, since
    // Hide changes the group through canvas_.
    if (!group) group = &gameObject().AddComponent<engine::ui::CanvasGroup>();
    canvas_ = group;
    Hide();
}

void PauseView::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventEnter, this,
                                           &PauseView::OnPauseEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Pause, EventToSubscribe::EventExit, this,
                                           &PauseView::OnPauseExit);
}

bool PauseView::IsShown() const {
    const engine::ui::CanvasGroup* group = canvas_.Get();
    return gameObject().activeSelf() && group && group->alpha > 0.0f;
}

void PauseView::Hide() {
    if (engine::ui::CanvasGroup* group = canvas_.Get()) {
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    gameObject().SetActive(false);
}

void PauseView::OnPauseEnter() {
    gameObject().SetActive(true);
    if (engine::ui::CanvasGroup* group = canvas_.Get()) {
        group->alpha = 1.0f;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    // Raised after the view is shown, so listeners find IsShown() true; on exit Hide likewise
    // comes first, and they find it false.
    PauseEnter.Invoke();
}

void PauseView::OnPauseExit() {
    Hide();
    PauseExit.Invoke();
}

void PauseScreenButton::Start() {
    // The call is virtual, so the click reaches the subclass's action. Without a Button on the
    // same object, nothing is wired.
    if (auto* b = GetComponent<engine::ui::Button>())
        clicked_ = b->onClick.Subscribe([this] { OnClicked(); });
}

void PauseScreenButton::OnDestroy() {
    clicked_ = {};
}

void ResumeFromPauseButton::OnClicked() {
    StatePause::ResumeGame(RoundContext::Of(*this));
}

void RestartFromPauseButton::OnClicked() {
    // A second click while a scene is already loading is ignored, so only one load is started.
    if (LoadingBarDisplay::isLoadingAScene) return;
    // The launch configuration is kept: the round plays again as it was launched.
    LoadingBarDisplay::LoadScene(Scenes::Game);
}

}  // namespace sy
