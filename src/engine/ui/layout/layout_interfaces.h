#pragma once
// What the layout pass asks of components. A component takes part by implementing one of these:
// - ILayoutElement: reports its minimum, preferred and flexible size along each axis (computed in
//   CalculateLayoutInput*, which runs for children before parents);
// - ILayoutController: sets sizes (its own, a self controller such as a content size fitter, or its
//   children's, a layout group) in SetLayout*, which runs for parents before children;
// - ILayoutIgnorer: takes its object out of its parent's layout group.
// The horizontal axis is done first (inputs, then sizes), then the vertical, since heights (of wrapped
// text) may depend on widths.
namespace engine::ui {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    /// Among several elements on one object, the highest priority that reports a value (>= 0) wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rectangle: it runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
