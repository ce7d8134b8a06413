#pragma once
// LayoutElement: sizes set by hand for the layout pass, over what the object's graphic reports. A value
// below zero is unset. With `ignoreLayout` a layout group leaves the object where it is.
#include "engine/object/component.h"
#include "engine/ui/layout/layout_digest.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignore = false;
    float minW = -1.0f, minH = -1.0f;
    float preferredW = -1.0f, preferredH = -1.0f;
    float flexibleW = -1.0f, flexibleH = -1.0f;
    int priority = 1;

    float minWidth() const override { return minW; }
    float preferredWidth() const override { return preferredW; }
    float flexibleWidth() const override { return flexibleW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return preferredH; }
    float flexibleHeight() const override { return flexibleH; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
    std::uint64_t layoutSettingsDigest() const override {
        return LayoutDigest()
            .Add(ignore)
            .Add(minW)
            .Add(minH)
            .Add(preferredW)
            .Add(preferredH)
            .Add(flexibleW)
            .Add(flexibleH)
            .Add(priority)
            .value();
    }
};

}  // namespace engine::ui
