/*
 * Sets one side of the rectangle per layout pass, axis 0 for width and 1 for height, from the size
 * LayoutUtility reports. An unconstrained axis is left untouched, so something else may control
 * it.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace engine::ui
