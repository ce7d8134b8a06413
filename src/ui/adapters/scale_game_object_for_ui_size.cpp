#include "ui/adapters/scale_game_object_for_ui_size.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

SY_REGISTER_COMPONENT(ScaleGameObjectForUISize);

void ScaleGameObjectForUISize::SetLayoutHorizontal() {
    engine::Transform* child = childTarget.Get();
    // A zero in either default dimension would divide by zero below.
    if (!child || defaultSize.x == 0.0f || defaultSize.y == 0.0f) return;
    const engine::Rect r = engine::ui::RectTransform::Of(gameObject()).rect();
    // With a default of 100 x 100, a 200 x 100 rectangle and scaleForWidth 0.5 this gives 2 * 0.5
    // + 1 * 0.5 = 1.5.
    const float factor =
        r.width / defaultSize.x * scaleForWidth + r.height / defaultSize.y * (1.0f - scaleForWidth);
    child->localScale = defaultScale * factor;
}

}  // namespace sy
