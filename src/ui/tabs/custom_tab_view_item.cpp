/*
 * Holds a panel's title and priority, finds its layout element and enclosing scroll view, and
 * copies that view's size into the element's minimum size, which the strip set up by
 * LayOutPagesInRow is fitted to.
 */
#include "ui/tabs/custom_tab_view_item.h"

#include <algorithm>
#include "engine/assets/field_reader.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "ui/tabs/custom_tab_view.h"

namespace sy {

SY_REGISTER_COMPONENT(CustomTabViewItem);

void CustomTabViewItem::Read(const engine::FieldReader& r) {
    r.Read("title", title);
    int p = static_cast<int>(priority);
    r.Read("priority", p);
    // The clamp keeps the cast inside TabPriority: 7 becomes HIGH, -1 becomes LOWEST.
    priority = static_cast<TabPriority>(std::clamp(p, 0, 3));
}

void CustomTabViewItem::Initialise() {
    if (!layoutElement.IsAlive()) layoutElement = GetComponent<engine::ui::LayoutElement>();
    if (!parentView.IsAlive()) parentView = gameObject().GetComponentInParent<engine::ui::ScrollRect>();
}

void CustomTabViewItem::UpdateLayout() {
    auto* view = parentView.Get();
    auto* element = layoutElement.Get();
    if (!view || !element) return;
    const engine::Rect r = engine::ui::RectTransform::Of(view->gameObject()).rect();
    element->minW = r.width;
    element->minH = r.height;
}

// The search starts at the parent, so a tab view on the panel's own object is not found. A panel
// without a parent gives null.
CustomTabView* CustomTabViewItem::GetParentTabView() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<CustomTabView>() : nullptr;
}

}  // namespace sy
