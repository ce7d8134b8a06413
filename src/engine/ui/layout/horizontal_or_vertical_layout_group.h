#pragma once
// Rows and columns: children one after another along the group's axis with `spacing` between them.
//
// With childControlWidth/Height the group sets its children's sizes: each gets between its minimum and
// preferred size as room allows, and spare room goes to the flexible ones (childForceExpand makes every
// child at least flexible 1). Without it, children keep their own size and are only placed.
#include "engine/ui/layout/layout_group.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    LayoutSetting<float> spacing = 0.0f;
    LayoutSetting<bool> childForceExpandWidth = true;
    LayoutSetting<bool> childForceExpandHeight = true;
    LayoutSetting<bool> childControlWidth = true;
    LayoutSetting<bool> childControlHeight = true;

  protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
