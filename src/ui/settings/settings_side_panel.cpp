/*
 * Follows the tab view that holds this page and cross-fades two layers as the page enters or
 * leaves view. Start finds the view, Listen subscribes to its events, and the handlers pass the
 * page's visibility to ShowContent, which replaces any running fade with a new CrossFade routine.
 */
#include "ui/settings/settings_side_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"

namespace sy {

SY_REGISTER_COMPONENT(SettingsSidePanel);

void SettingsSidePanel::Start() {
    if (!tabView.IsAlive()) tabView = GetComponent<CustomTabViewItem>();
    if (CustomTabViewItem* item = tabView.Get()) parentViewContainer_ = item->GetParentTabView();
    if (engine::ui::Button* button = showPanelButton.Get()) {
        // The view is looked up at click time, and a click does nothing while the content is
        // already showing.
        buttonClick_ = button->onClick.Subscribe([this] {
            CustomTabView* view = parentViewContainer_.Get();
            if (view && !isShowingContent_) view->ScrollToPanel(tabView.Get());
        });
    }
    // The view is known only now, after the first enabling: follow it from here, starting from where the
    // view stands (a page made while the view rests elsewhere fades to its marker).
    Listen();
    if (parentViewContainer_.IsAlive()) ShowContent(PanelVisible());
}

void SettingsSidePanel::OnEnable() {
    Listen();
}

void SettingsSidePanel::OnDisable() {
    viewEvents_.Clear();
    alphaRoutine_ = {};  // the routine ends with the disabling
    fading_ = false;
}

void SettingsSidePanel::Listen() {
    // Both OnEnable and Start come here, so old subscriptions are dropped first to avoid handling
    // an event twice. Before Start has found the view, this leaves none.
    viewEvents_.Clear();
    CustomTabView* view = parentViewContainer_.Get();
    if (!view) return;
    viewEvents_ += view->OnPanelMoved.Subscribe([this] { HandlePanelMoved(); });
    viewEvents_ += view->OnFocusedPanel.Subscribe([this](int) { HandleFocusedPanel(); });
}

bool SettingsSidePanel::PanelVisible() const {
    const CustomTabView* view = parentViewContainer_.Get();
    return view && view->IsPanelVisible(tabView.Get());
}

void SettingsSidePanel::HandlePanelMoved() {
    const bool visible = PanelVisible();
    // Acting only on a change keeps repeated move events from restarting the fade each time.
    if (visible != isShowingContent_) ShowContent(visible);
}

void SettingsSidePanel::HandleFocusedPanel() {
    // Unlike a move, this runs even if the flag already matches, so a fade cut short by OnDisable
    // can still be finished.
    ShowContent(PanelVisible());
}

void SettingsSidePanel::ShowContent(bool show) {
    isShowingContent_ = show;
    if (alphaRoutine_.IsSet()) engine::StopRoutine(alphaRoutine_);
    // A stopped routine never reaches its own reset of this flag.
    fading_ = false;
    alphaRoutine_ = engine::StartRoutine(*this, CrossFade(show));
    // CrossFade may finish before StartRoutine returns, for example with a zero fadeDuration; the
    // assignment above would then keep the handle of a finished routine.
    if (!fading_) alphaRoutine_ = {};  // it had nothing to do
}

engine::Routine SettingsSidePanel::CrossFade(bool show) {
    engine::ui::CanvasGroup* shown = showingPanel.Get();
    engine::ui::CanvasGroup* hidden = hidingPanel.Get();
    // Starting from the current alphas lets a reversed fade continue without a jump: stopped at
    // 0.5, it goes from 0.5 back to 0, over the full duration.
    const float shownFrom = shown ? shown->alpha : 0.0f;
    const float hiddenFrom = hidden ? hidden->alpha : 0.0f;
    const float shownTo = show ? 1.0f : 0.0f;
    const float hiddenTo = show ? 0.0f : 1.0f;
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    if (!shown || !hidden || near(shownFrom, shownTo) || near(hiddenFrom, hiddenTo)) co_return;
    fading_ = true;
    // Either layer may be destroyed while the routine waits between frames, so the loop checks
    // these references instead of using the raw pointers.
    engine::Ref<engine::ui::CanvasGroup> shownRef = shown;
    engine::Ref<engine::ui::CanvasGroup> hiddenRef = hidden;
    shown->gameObject().SetActive(true);
    hidden->gameObject().SetActive(true);
    for (float time = 0.0f; time < fadeDuration; time += engine::Time::deltaTime()) {
        const float t = fadeDuration > 0.0f ? std::clamp(time / fadeDuration, 0.0f, 1.0f) : 1.0f;
        if (!shownRef.IsAlive() || !hiddenRef.IsAlive()) break;
        shownRef->alpha = shownFrom + (shownTo - shownFrom) * t;
        hiddenRef->alpha = hiddenFrom + (hiddenTo - hiddenFrom) * t;
        co_await engine::NextFrame{};
    }
    // Cleared before the check below, so IsFading also turns false when a layer has gone.
    fading_ = false;
    alphaRoutine_ = {};
    if (!shownRef.IsAlive() || !hiddenRef.IsAlive()) co_return;
    // The loop ends short of the target: with 0.2 s frames and a 0.3 s fade, the last t is about
    // 0.67. The exact values are set here.
    shownRef->alpha = shownTo;
    hiddenRef->alpha = hiddenTo;
    // Only the layer meant to show stays active.
    shownRef->gameObject().SetActive(show);
    hiddenRef->gameObject().SetActive(!show);
}

}  // namespace sy
