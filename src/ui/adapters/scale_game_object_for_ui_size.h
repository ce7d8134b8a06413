#pragma once
// ScaleGameObjectForUISize: scales a child object with the size of its container in the layout pass, by
// a blend of the width's and the height's share of a default size.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace sy {

class ScaleGameObjectForUISize : public engine::Behaviour, public engine::ui::ILayoutController {
  public:
    engine::Ref<engine::Transform> childTarget;
    engine::Vector2 defaultSize{100.0f, 100.0f};
    engine::Vector3 defaultScale{1.0f};
    float scaleForWidth = 0.5f;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}
};

}  // namespace sy
