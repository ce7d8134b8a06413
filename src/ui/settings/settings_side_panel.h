#pragma once
// SettingsSidePanel: on a page of the settings screen, two layers that cross-fade as the page scrolls into
// and out of view: `showingPanel` while the page is in view, `hidingPanel` while it is not. A button may
// glide the view to the page while it is out of view.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace sy {

class CustomTabView;
class CustomTabViewItem;

class SettingsSidePanel : public engine::Behaviour {
  public:
    SettingsSidePanel() = default;
    /// Copies the settings; the copy follows no view until it starts.
    SettingsSidePanel(const SettingsSidePanel& o)
        : Behaviour(o),
          tabView(o.tabView),
          showingPanel(o.showingPanel),
          hidingPanel(o.hidingPanel),
          showPanelButton(o.showPanelButton),
          fadeDuration(o.fadeDuration) {}

    engine::Ref<CustomTabViewItem> tabView;
    engine::Ref<engine::ui::CanvasGroup> showingPanel;
    engine::Ref<engine::ui::CanvasGroup> hidingPanel;
    engine::Ref<engine::ui::Button> showPanelButton;
    float fadeDuration = 0.3f;

    CustomTabView* parentViewContainer() const { return parentViewContainer_.Get(); }
    bool isShowingContent() const { return isShowingContent_; }
    bool IsFading() const { return fading_; }

    /// Cross-fades to the layer of `show` (nothing when the layers already stand so).
    void ShowContent(bool show);

    void Read(const engine::FieldReader& r) { r.Read("fadeDuration", fadeDuration); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen();
    void HandlePanelMoved();
    void HandleFocusedPanel();
    bool PanelVisible() const;
    engine::Routine CrossFade(bool show);

    engine::Ref<CustomTabView> parentViewContainer_;
    bool isShowingContent_ = false;
    bool fading_ = false;
    engine::RoutineHandle alphaRoutine_;
    engine::SubscriptionSet viewEvents_;
    engine::Subscription buttonClick_;
};

}  // namespace sy
