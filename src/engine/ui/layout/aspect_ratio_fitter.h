#pragma once
// AspectRatioFitter: keeps its rectangle at `aspectRatio` (width / height): one side follows the other, or
// the rectangle fits inside (or covers) its parent.
#include "engine/object/component.h"
#include "engine/ui/layout/layout_digest.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine::ui {

class AspectRatioFitter final : public Behaviour, public ILayoutSelfController {
  public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { Fit(); }
    void Fit();
    std::uint64_t layoutSettingsDigest() const override {
        return LayoutDigest().Add(aspectMode).Add(aspectRatio).value();
    }
};

}  // namespace engine::ui
