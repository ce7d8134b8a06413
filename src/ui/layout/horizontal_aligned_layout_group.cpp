/*
 * Lays children out in a row through the base group, then mirrors that row when right alignment is
 * chosen. The vertical pass does not use the base: it works out each child's height from its own
 * limits and the group's size.
 */
#include "ui/layout/horizontal_aligned_layout_group.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_utility.h"

namespace sy {

SY_REGISTER_COMPONENT(HorizontalAlignedLayoutGroup);

void HorizontalAlignedLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalAlignedLayoutGroup::SetLayoutHorizontal() {
    childControlWidth = childControlHeight = true;
    SetChildrenAlongAxis(0, false);
    if (childAlignmentPosition != Alignment::Right) return;
    const float width = rectTransform().size().x;
    for (engine::ui::RectTransform* child : rectChildren()) {
        // The standard place p from the left edge becomes width - p - the child's width.
        const float w = child->size().x;
        // The anchored position is that of the pivot, so the pivot's share of the width is taken
        // off to get the left edge. In a group 300 wide, a child 80 wide at 10 moves to 210,
        // leaving 10 on its right.
        const float p = child->anchoredPosition().x - w * child->pivot().x;
        SetChildAlongAxis(*child, 0, width - p - w, w);
    }
}

void HorizontalAlignedLayoutGroup::SetLayoutVertical() {
    const float height = rectTransform().size().y;
    const float inner = height - padding.vertical();
    for (engine::ui::RectTransform* child : rectChildren()) {
        const float min = engine::ui::LayoutUtility::GetMinSize(*child, 1);
        const float preferred = std::max(min, engine::ui::LayoutUtility::GetPreferredSize(*child, 1));
        float flexible = engine::ui::LayoutUtility::GetFlexibleSize(*child, 1);
        if (childForceExpandHeight) flexible = std::max(flexible, 1.0f);
        // For height 100 and padding 20, a child with minimum 20 and preferred 50 gets 50, or 80
        // when flexible. The inner max keeps the upper bound from falling below the minimum, which
        // std::clamp requires.
        const float h = std::clamp(inner, min, std::max(min, flexible > 0.0f ? height : preferred));
        SetChildAlongAxis(*child, 1, 0.0f, h);
    }
}

}  // namespace sy
