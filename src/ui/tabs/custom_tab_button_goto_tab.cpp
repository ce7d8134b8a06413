#include "ui/tabs/custom_tab_button_goto_tab.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/button.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

SY_REGISTER_COMPONENT(CustomTabButtonGotoTab);

void CustomTabButtonGotoTab::Start() {
    if (!button.IsAlive()) button = GetComponent<engine::ui::Button>();
    if (auto* b = button.Get()) click_ = b->onClick.Subscribe([this] { OnClick(); });
}

void CustomTabButtonGotoTab::OnClick() {
    // A button made with its page (from a template) finds its page and the page's view when first used.
    if (!myPanel.IsAlive()) myPanel = gameObject().GetComponentInParent<CustomTabViewItem>();
    if (!tabView.IsAlive())
        if (CustomTabViewItem* panel = myPanel.Get()) tabView = panel->GetParentTabView();
    CustomTabView* view = tabView.Get();
    if (!view) return;
    int index = whichTab;
    if (action == Action::NextTab) index = view->GetIndexOfPanel(myPanel.Get()) + 1;
    if (action == Action::PreviousTab) index = view->GetIndexOfPanel(myPanel.Get()) - 1;
    view->ScrollToPanel(index);
}

}  // namespace sy
