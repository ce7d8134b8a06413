#pragma once
// LayoutRebuilder: the layout pass over a UI tree. Each canvas runs it before it draws when something the
// layout depends on changed (see LayoutTracker): a rectangle's size, anchors or pivot, a graphic's content,
// the hierarchy, or a plain field of a layout part. ForceRebuildLayoutImmediate runs it now, for code that
// reads sizes in the same frame it changed them.
#include <cstdint>

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
  public:
    /// The pass over `root` and everything below it: horizontal inputs (children first), horizontal sizes
    /// (parents first), then the same vertically.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    /// Marks every layout for a pass before the next frame is drawn. Rectangles and graphics call this
    /// when a size or content changes; call it after changing something the layout reads that cannot tell.
    static void MarkLayoutForRebuild() { ++dirtyStamp_; }
    static std::uint64_t dirtyStamp() { return dirtyStamp_; }
    /// How many passes have run (a profile's or a test's count).
    static std::uint64_t passCount() { return passCount_; }

  private:
    friend class LayoutTracker;
    static inline std::uint64_t dirtyStamp_ = 1;
    static inline std::uint64_t passCount_ = 0;
};

}  // namespace engine::ui
