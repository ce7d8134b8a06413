/*
 * Writes a rectangle's width and height into a layout element's minimum size, each axis only when
 * its flag is set. Start, OnEnable and the screen-size event all lead to SetSizeToParent, which
 * measures afresh on each call and returns quietly while the rectangle or the element is missing.
 */
#include "ui/tabs/custom_tab_view_size_to_parent.h"

#include <algorithm>
#include <cmath>

#include "core/device/screen_manager.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"

namespace sy {

SY_REGISTER_COMPONENT(CustomTabViewSizeToParent);

void CustomTabViewSizeToParent::Read(const engine::FieldReader& r) {
    r.Read("setWidth", setWidth);
    r.Read("setHeight", setHeight);
    r.Read("maxWidth", maxWidth);
    r.Read("maxHeight", maxHeight);
}

void CustomTabViewSizeToParent::Start() {
    SetSizeToParent();
    screenSize_ = ScreenManager::OnScreenSizeChanged().Subscribe([this](int, int, float) {
        SetSizeToParent();
        // The rectangle may still have its old size when the event arrives, so an active panel
        // measures again at the end of the frame.
        if (gameObject().activeInHierarchy())
            GameObjectUtils::ExecuteEndOfFrame(*this, [this] { SetSizeToParent(); });
    });
}

void CustomTabViewSizeToParent::OnEnable() {
    SetSizeToParent();
}

void CustomTabViewSizeToParent::SetSizeToParent() {
    if (!layoutElement.IsAlive()) layoutElement = GetComponent<engine::ui::LayoutElement>();
    engine::ui::RectTransform* parent = parentTransform.Get();
    engine::ui::LayoutElement* element = layoutElement.Get();
    if (!parent || !element) return;
    const engine::Rect r = parent->rect();
    if (setWidth) {
        // A maximum of zero or less, such as the default -1, means no limit.
        if (maxWidth > 0.0f) {
            element->minW = std::min(maxWidth, r.width);
            if (auto* group = horizontalLayoutGroup.Get()) {
                // With a parent 1000 wide and a maximum of 801, minW is 801 and each side gets
                // floor(99.5) = 99. A parent narrower than the maximum gives sides of 0.
                const float side = std::floor((r.width - element->minW) / 2.0f);
                group->padding.left = group->padding.right = side;
                // The canvas lays the group out anew in its next pass.
            }
        } else {
            element->minW = r.width;
        }
    }
    if (setHeight) element->minH = maxHeight > 0.0f ? std::min(maxHeight, r.height) : r.height;
}

}  // namespace sy
