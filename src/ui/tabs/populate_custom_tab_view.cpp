/*
 * Turns a list of prefab paths into the panels of a tab view. Read resolves the paths to prefabs;
 * Start finds the view and its scroll content, then instantiates, registers and sizes each panel
 * in list order. One rebuild of the view follows once the panels are in.
 */
#include "ui/tabs/populate_custom_tab_view.h"

#include <string>

#include "core/utils/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"
#include "ui/tabs/custom_tab_view_size_to_parent.h"

namespace sy {

SY_REGISTER_COMPONENT(PopulateCustomTabView);

void PopulateCustomTabView::Read(const engine::FieldReader& r) {
    // Reading again replaces the list instead of adding to it.
    items.clear();
    for (const std::string& path : r.Get<std::vector<std::string>>("items", {})) {
        // An unknown path becomes null here and is reported below, so items receives loaded
        // prefabs only.
        std::shared_ptr<engine::Prefab> prefab =
            engine::Resources::Exists(path) ? engine::Resources::Load<engine::Prefab>(path) : nullptr;
        if (prefab) {
            items.push_back(std::move(prefab));
        } else {
            engine::Log::Error(
                "{0}: field '{1}' names '{2}', which is no panel template; the panel is left out", r.file(),
                r.FieldPath("items"), path);
        }
    }
}

void PopulateCustomTabView::Start() {
    if (!customTabView.IsAlive()) {
        const auto views = gameObject().GetComponentsInChildren<CustomTabView>(true);
        if (!views.empty()) customTabView = views.front();
    }
    CustomTabView* view = customTabView.Get();
    if (!view) return;
    engine::ui::ScrollRect* scroll = view->scrollArea();
    // A view that names no scroll area may still carry a ScrollRect on its own object.
    if (!scroll) scroll = view->GetComponent<engine::ui::ScrollRect>();
    // Without a scroll area or live content the parent stays null, and the copies are instantiated
    // without one.
    engine::Transform* parent = scroll && scroll->content.IsAlive() ? &scroll->content->transform() : nullptr;
    for (const auto& prefab : items) {
        if (!prefab) continue;
        engine::GameObject& copy = parent ? GameObjectUtils::InstantiatePrefabOnTransform(*prefab, *parent)
                                          : engine::Instantiate(*prefab);
        auto* panel = copy.GetComponent<CustomTabViewItem>();
        // The component can only be looked for on the finished copy, so a copy without it is
        // destroyed again and the loop goes on.
        if (!panel) {
            engine::Log::Error("{0}: the template's root has no CustomTabViewItem; the panel is left out",
                               prefab->file);
            engine::Destroy(&copy);
            continue;
        }
        view->AddCustomTabViewItem(*panel);
        // A panel sized to the view takes the view's rectangle and its row when the template names none.
        if (auto* size = copy.GetComponent<CustomTabViewSizeToParent>()) {
            // References that the template already set are kept; only dead ones are filled in.
            if (!size->parentTransform.IsAlive())
                size->parentTransform = &engine::ui::RectTransform::Of(view->gameObject());
            if (!size->horizontalLayoutGroup.IsAlive() && parent)
                size->horizontalLayoutGroup =
                    parent->gameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
            // A sizing call made while the rectangle was unset had no effect, so the panel is
            // sized now that its references are filled.
            size->SetSizeToParent();
        }
    }
    view->Rebuild();
}

}  // namespace sy
