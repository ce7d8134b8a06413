#pragma once
// LayoutRebuilder: the layout pass over a UI tree. Each canvas runs it every frame before it draws, so
// layout results are current when a frame is shown; ForceRebuildLayoutImmediate runs it now, for code
// that reads sizes in the same frame it changed them.
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
  public:
    /// The pass over `root` and everything below it: horizontal inputs (children first), horizontal sizes
    /// (parents first), then the same vertically.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// The canvas's per-frame pass.
    static void RebuildDirty(RectTransform& root) { ForceRebuildLayoutImmediate(root); }
};

}  // namespace engine::ui
