/*
 * Adds extra pages to the settings window when it first shows, and reacts to the paged view
 * afterwards. Start fills in the references and callbacks not already set, then subscribes to the
 * window, the view and the screen size. The window's event leads to HandleWindowWillShow, which
 * makes the pages through CreatePanels before it picks the one to open on. Rests of the view feed
 * the hidden gesture's counter, and a size change sets a flag that the next Update acts on.
 */
#include "game/platform/settings/settings_announcements_help_screen.h"

#include "backend/debug/debug_options_rows.h"
#include "core/device/screen_manager.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "game/platform/settings/remote_toggle_panel.h"
#include "presentation/audio/cues/sfx_events.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"
#include "ui/tabs/custom_tab_view_size_to_parent.h"
#include "ui/windows/ui_window_canvas.h"

namespace sy {

SY_REGISTER_COMPONENT(SettingsAnnouncementsHelpScreen);

namespace settings_screen_detail {

/// Whether a page template is made: it is unless its root carries a RemoteTogglePanel that says no.
bool TemplateIsActive(const engine::Prefab& prefab, const IRemoteConfigService* remote) {
    // The toggle is read from the template's JSON, so a page that is switched off is never
    // instantiated. The first RemoteTogglePanel found decides; a template without components, or
    // without a toggle, is made.
    const auto components = prefab.object.find("components");
    if (components == prefab.object.end() || !components->is_array()) return true;
    for (const nlohmann::json& c : *components) {
        if (!c.is_object() || c.value("type", std::string()) != "RemoteTogglePanel") continue;
        RemoteTogglePanel toggle;
        toggle.Read(engine::FieldReader(c, prefab.file));
        return toggle.IsActiveByRemoteData(remote);
    }
    return true;
}

}  // namespace settings_screen_detail

void SettingsAnnouncementsHelpScreen::Read(const engine::FieldReader& r) {
    // Reading again replaces the list instead of adding the same pages twice.
    panels.clear();
    for (const std::string& path : r.Get<std::vector<std::string>>("panels", {})) {
        // A template that cannot be loaded is logged by the resources and left out.
        if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) {
            panels.push_back(prefab);
        } else {
            engine::Log::Error(
                "{0}: field '{1}' names '{2}', which is no object template; the page is left out", r.file(),
                r.FieldPath("panels"), path);
        }
    }
    r.Read("pingPongView", pingPongView);
    r.Read("gesturePanelA", gesturePanelA);
    r.Read("gesturePanelB", gesturePanelB);
    r.Read("gestureRestsNeeded", gestureRestsNeeded);
}

void SettingsAnnouncementsHelpScreen::Start() {
    // On the settings window's launcher, the window and its paged view are the launcher's.
    if (SettingsWindowLauncher* launcher = GetComponent<SettingsWindowLauncher>()) {
        if (SettingsWindow* w = launcher->window()) {
            // References that are already alive are kept, so a window, view or parent set before
            // Start wins over the launcher's.
            if (!window.IsAlive()) window = w;
            if (!tabView.IsAlive()) tabView = w->tabView();
            if (!parentPanel.IsAlive()) parentPanel = w->pages();
        }
    }
    if (!remoteConfig) {
        // Kept as a function and called in CreatePanels, so a configuration that appears between
        // this start and the first showing is still found.
        remoteConfig = []() -> const IRemoteConfigService* {
            return ZintuRemoteConfig::instance() ? &ZintuRemoteConfig::Service() : nullptr;
        };
    }
    if (!switchOnDebugTrigger) {
        engine::Ref<DebugOptionsRows> rows = GetComponent<DebugOptionsRows>();
        // Holds a Ref and not a plain pointer: if the rows are gone when the gesture completes,
        // the call does nothing.
        switchOnDebugTrigger = [rows] {
            if (DebugOptionsRows* r = rows.Get()) r->EnableTrigger();
        };
    }
    if (UIWindowCanvas* w = window.Get())
        events_ += w->OnWindowWillShowChildren.Subscribe([this] { HandleWindowWillShow(); });
    if (CustomTabView* view = tabView.Get()) {
        events_ += view->OnBeginSnap.Subscribe([] { SFXEvents::CosmeticPanelSwipe(); });
        events_ += view->OnFocusedPanel.Subscribe([this](int index) { HandleCameToRest(index); });
    }
    events_ += ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) {
        // Only noted here; Update does the scrolling, so several size changes before it cause one
        // scroll. Changes while the object is inactive are ignored.
        if (enabled() && gameObject().activeInHierarchy()) realignNextFrame_ = true;
    });
    // A window already showing before this start missed its event.
    if (UIWindowCanvas* w = window.Get(); w && w->IsShowing()) HandleWindowWillShow();
}

void SettingsAnnouncementsHelpScreen::OnDestroy() {
    events_.Clear();
}

void SettingsAnnouncementsHelpScreen::Update() {
    if (!realignNextFrame_) return;
    realignNextFrame_ = false;
    if (CustomTabView* view = tabView.Get()) view->ScrollToPanel(view->activeViewIndex());
}

// The pages are made once, but the sound and the jump to the most important page happen at each
// showing, so the page the player last left is not restored.
void SettingsAnnouncementsHelpScreen::HandleWindowWillShow() {
    if (!hasCreatedPanels_) CreatePanels();
    SFXEvents::CosmeticPanelOpen();
    if (CustomTabView* view = tabView.Get()) {
        // The new pages are in the view's list before it picks the best one.
        view->ForceRelayout(view->activeViewIndex());
        view->SnapToItem(view->GetHighestPriorityPanelIndex());
    }
}

void SettingsAnnouncementsHelpScreen::CreatePanels() {
    using settings_screen_detail::TemplateIsActive;
    engine::Transform* parent = parentPanel.Get();
    if (!parent) {
        engine::Log::Error("SettingsAnnouncementsHelpScreen on '{0}': no parent for its pages",
                           gameObject().name);
        // Marked as done even without a parent, so the error is logged once and not at each
        // showing; the pages are not tried again.
        hasCreatedPanels_ = true;
        return;
    }
    // Asked once for all templates. As the pages are made a single time, a later change of the
    // configuration neither adds nor removes one.
    const IRemoteConfigService* remote = remoteConfig ? remoteConfig() : nullptr;
    CustomTabView* view = tabView.Get();
    for (const std::shared_ptr<engine::Prefab>& prefab : panels) {
        if (!prefab) continue;
        if (!TemplateIsActive(*prefab, remote)) continue;
        engine::GameObject& page = GameObjectUtils::InstantiatePrefabOnTransform(*prefab, *parent);
        // The size component needs the view's rectangle and the parent's layout group, so it is
        // left as the template has it when there is no view.
        if (auto* size = page.GetComponent<CustomTabViewSizeToParent>(); size && view) {
            size->parentTransform = &engine::ui::RectTransform::Of(view->gameObject());
            size->horizontalLayoutGroup =
                parent->gameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
        }
    }
    // Laid side by side with the settings page.
    if (auto* settings = dynamic_cast<SettingsWindow*>(window.Get())) settings->Relayout();
    // Rebuilt after all pages exist and the window is laid out, so the view's list includes them
    // when HandleWindowWillShow asks for the best page.
    if (view) view->Rebuild();
    hasCreatedPanels_ = true;
}

void SettingsAnnouncementsHelpScreen::HandleCameToRest(int index) {
    // Tested first, so this page stays neutral even if it is also set as a gesture page.
    if (index == pingPongView) return;
    if (index != gesturePanelA && index != gesturePanelB) {
        pingPongCounter_ = 0;
        return;
    }
    ++pingPongCounter_;
    // With the default of 5, the sixth rest in a row fires, as 6 > 5. The counter is not reset, so
    // further rests on these pages fire again. Two rests on the same page count as well;
    // alternation is not checked.
    if (pingPongCounter_ > gestureRestsNeeded && switchOnDebugTrigger) switchOnDebugTrigger();
}

}  // namespace sy
