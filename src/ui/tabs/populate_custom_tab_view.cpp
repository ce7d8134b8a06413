#include "ui/tabs/populate_custom_tab_view.h"

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

SY_REGISTER_COMPONENT(PopulateCustomTabView);

void PopulateCustomTabView::Start() {
    if (!customTabView.IsAlive()) {
        const auto views = gameObject().GetComponentsInChildren<CustomTabView>(true);
        if (!views.empty()) customTabView = views.front();
    }
    CustomTabView* view = customTabView.Get();
    if (!view) return;
    for (const auto& t : items) {
        const CustomTabViewItem* item = t.Get();
        if (!item) continue;
        engine::GameObject& copy = engine::Instantiate(item->gameObject());
        if (auto* panel = copy.GetComponent<CustomTabViewItem>()) view->AddCustomTabViewItem(*panel);
    }
}

}  // namespace sy
