/*
 * Gathers the children a group places and does the alignment arithmetic derived groups share. The
 * horizontal input step rebuilds the child list, so it comes before anything that reads
 * rectChildren().
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine::ui {

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* t : transform().children()) {
        if (!t->gameObject().activeInHierarchy()) continue;
        auto* rt = RectTransform::Find(t->gameObject());
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        children_.push_back(rt);
    }
}

// Axis 0 fills what the width getters report, axis 1 the height getters.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Reads the anchor as a three-by-three grid numbered row by row: 5 gives 1.0 across (5 % 3 =
    // 2) and 0.5 down (5 / 3 = 1).
    const int a = static_cast<int>(childAlignment.get());
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().size()[axis];
    // Negative when the content overflows: at -40 with centre alignment, it starts 20 before the
    // padding edge, spilling equally both ways.
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

}  // namespace engine::ui
