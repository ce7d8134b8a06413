#pragma once
// LayoutElement: sizes set by hand for the layout pass, over what the object's graphic reports. A value
// below zero is unset. With `ignoreLayout` a layout group leaves the object where it is.
#include "engine/object/component.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_setting.h"

namespace engine::ui {

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    LayoutSetting<bool> ignore = false;
    LayoutSetting<float> minW = -1.0f, minH = -1.0f;
    LayoutSetting<float> preferredW = -1.0f, preferredH = -1.0f;
    LayoutSetting<float> flexibleW = -1.0f, flexibleH = -1.0f;
    LayoutSetting<int> priority = 1;

    float minWidth() const override { return minW; }
    float preferredWidth() const override { return preferredW; }
    float flexibleWidth() const override { return flexibleW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return preferredH; }
    float flexibleHeight() const override { return flexibleH; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

}  // namespace engine::ui
