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
    CustomTabView* view = tabView.Get();
    if (!view) return;
    int index = whichTab;
    if (action == Action::NextTab) index = view->GetIndexOfPanel(myPanel.Get()) + 1;
    if (action == Action::PreviousTab) index = view->GetIndexOfPanel(myPanel.Get()) - 1;
    view->ScrollToPanel(index);
}

}  // namespace sy
