#pragma once
// ContentSizeFitter: sizes its own rectangle to the minimum or preferred size of its object's layout
// (a scroll view's content that grows with its list, a label that grows with its text).
#include "engine/object/component.h"
#include "engine/ui/layout/layout_digest.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    std::uint64_t layoutSettingsDigest() const override {
        return LayoutDigest().Add(horizontalFit).Add(verticalFit).value();
    }

  private:
    void Fit(int axis);
};

}  // namespace engine::ui
