#pragma once
// CustomTabViewSizeToParent: makes a panel's layout minimum as large as a given rectangle (up to a
// maximum, centred by the layout group's padding), at start, when enabled and on every screen-size change.
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"

namespace sy {

class CustomTabViewSizeToParent : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> parentTransform;
    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
    bool setWidth = false;
    bool setHeight = false;
    float maxWidth = -1.0f;
    float maxHeight = -1.0f;
    engine::Ref<engine::ui::LayoutElement> layoutElement;

    void Start() override;
    void OnEnable() override;
    void SetSizeToParent();
    /// Authored: "setWidth", "setHeight", "maxWidth", "maxHeight" (the rectangle and the group are given
    /// by whoever places the panel).
    void Read(const engine::FieldReader& r);

  private:
    engine::Subscription screenSize_;
};

}  // namespace sy
