#pragma once
// AspectRatioFitter: keeps its rectangle at `aspectRatio` (width / height): one side follows the other, or
// the rectangle fits inside (or covers) its parent.
#include "engine/object/component.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_setting.h"

namespace engine::ui {

class AspectRatioFitter final : public Behaviour, public ILayoutSelfController {
  public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    LayoutSetting<AspectMode> aspectMode = AspectMode::None;
    LayoutSetting<float> aspectRatio = 1.0f;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { Fit(); }
    void Fit();
};

}  // namespace engine::ui
