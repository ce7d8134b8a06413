/*
 * Measures and places children in a line, for rows and columns alike. CalcAlongAxis turns the
 * children's sizes into the group's own totals; SetChildrenAlongAxis later compares the group's
 * real size with those totals, so on the stacking axis it needs them computed first. Both read
 * children through GetChildSizes with the same flags, which keeps measuring and placing in
 * agreement. Sizes add up along the stacking axis, while across it the largest child decides.
 */
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(HorizontalLayoutGroup);
SY_REGISTER_COMPONENT(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // With minimum and preferred equal, the interpolation in SetChildrenAlongAxis yields the
    // child's present size whatever room there is.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises 0 to 1 but leaves a flexible size of 3 alone. It applies to uncontrolled children
    // too: their cell grows, not they themselves.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True across the stacking direction: a row (isVertical false) gives false for axis 0 and true
    // for axis 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (const RectTransform* child : kids) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, so the last one is taken back: three of 100 with
    // spacing 10 sum to 330, then 320. An empty group has none to return.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A minimum above the preferred total lifts the latter, so the range interpolated over later
    // is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : kids) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With 200 inside and a child of minimum 50, preferred 120, this gives 120, or 200 if
            // it is flexible. The inner max keeps the clamp's bounds in order; a minimum above the
            // room overflows.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Nobody takes the spare room, so the block is aligned as a whole. Padding is subtracted
        // because GetStartOffset adds it again.
        if (totalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(
                axis, totalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // A surplus of 60 over a flexible total of 3 gives 20 per unit, so a child with 2
            // grows by 40.
            itemFlexibleMultiplier = surplus / totalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise minimum 100, preferred 300 and size 200 give
    // 0.5, each child halfway between its two sizes.
    if (totalMinSize(axis) != totalPreferredSize(axis)) {
        minMaxLerp =
            Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    }
    for (RectTransform* child : kids) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not the child's own size, so an uncontrolled child in a stretched
        // cell doesn't pull the next one closer.
        pos += childSize + spacing;
    }
}

}  // namespace engine::ui
