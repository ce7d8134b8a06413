#pragma once
// CustomTabButtonGotoTab: a button that glides its tab view to the next, the previous or a given panel.
// The index is not clamped: a next-tab button on the last panel aims past the end. Without a panel or a
// view set, the button takes the panel it sits in and that panel's view.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

class CustomTabButtonGotoTab : public engine::Behaviour {
  public:
    enum class Action { NextTab = 0, PreviousTab = 1, SpecificTab = 2 };

    engine::Ref<engine::ui::Button> button;
    engine::Ref<CustomTabView> tabView;
    engine::Ref<CustomTabViewItem> myPanel;
    Action action = Action::NextTab;
    int whichTab = 0;

    void Start() override;
    void OnClick();

  private:
    engine::Subscription click_;
};

}  // namespace sy
