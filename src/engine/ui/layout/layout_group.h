#pragma once
// LayoutGroup: the base of components that place their children (the active ones with a RectTransform that
// do not ignore layout). It is a layout element too: its sizes are what its children need plus padding.
// Children are anchored to the group's top-left corner and placed from there.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/text/text_mesh_builder.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_setting.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
    LayoutSetting<float> left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding;
    LayoutSetting<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return children_; }

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Behaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}

    RectTransform& rectTransform() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// 0, 0.5 or 1: where the children sit along the axis within spare room (for y, 0 is the top).
    float GetAlignmentOnAxis(int axis) const;
    /// Where content of `requiredSpaceWithoutPadding` starts along the axis, after the alignment's share of
    /// the spare room.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Places a child `pos` from the group's left (x) or top (y) edge, optionally with a size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  private:
    std::vector<RectTransform*> children_;  // valid during one layout pass
    Vector2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
};

}  // namespace engine::ui
