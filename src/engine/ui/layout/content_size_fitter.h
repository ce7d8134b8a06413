#pragma once
// ContentSizeFitter: sizes its own rectangle to the minimum or preferred size of its object's layout
// (a scroll view's content that grows with its list, a label that grows with its text).
#include "engine/object/component.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_setting.h"

namespace engine::ui {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    LayoutSetting<FitMode> horizontalFit = FitMode::Unconstrained;
    LayoutSetting<FitMode> verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

  private:
    void Fit(int axis);
};

}  // namespace engine::ui
