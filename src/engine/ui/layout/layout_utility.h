#pragma once
// The layout sizes of a UI object, combined over every layout element on it.
#include "engine/ui/core/rect_transform.h"

namespace engine::ui {

namespace LayoutUtility {
float GetMinSize(const RectTransform& rt, int axis);
/// Never below the minimum.
float GetPreferredSize(const RectTransform& rt, int axis);
float GetFlexibleSize(const RectTransform& rt, int axis);
float GetMinWidth(const RectTransform& rt);
float GetPreferredWidth(const RectTransform& rt);
float GetMinHeight(const RectTransform& rt);
float GetPreferredHeight(const RectTransform& rt);
/// Whether a layout group skips this object.
bool IgnoresLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace engine::ui
