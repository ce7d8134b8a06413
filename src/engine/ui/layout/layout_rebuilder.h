#pragma once
// LayoutRebuilder: the layout pass over a UI tree. Each canvas runs it before it draws, over what changed
// since the last frame (see LayoutTracker):
// - MarkLayoutForRebuild(rt): a rectangle's size or a graphic's content changed. What that reaches is the
//   subtree of the highest ancestor met through parents that lay out their children (layout groups); only
//   that subtree runs again. Rectangles and graphics mark themselves.
// - MarkLayoutForRebuild(): every layout runs again (the hierarchy changed, a layout part's setting did,
//   or a caller changed something the layout reads that cannot tell which element it touched).
// ForceRebuildLayoutImmediate runs a pass now, for code that reads sizes in the frame it changed them.
// Marks made by a pass inside the tree it lays out are part of its result, not a reason for another pass.
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
  public:
    /// The pass over `root` and everything below it: horizontal inputs (children first), horizontal sizes
    /// (parents first), then the same vertically.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    /// Marks every layout for a pass before the next frame is drawn.
    static void MarkLayoutForRebuild() { ++dirtyStamp_; }
    /// Marks the part of the layout that a change of `rt`'s size or content reaches.
    static void MarkLayoutForRebuild(RectTransform& rt);
    static std::uint64_t dirtyStamp() { return dirtyStamp_; }
    /// How many passes have run, whole or over a marked subtree (a profile's or a test's count).
    static std::uint64_t passCount() { return passCount_; }
    /// Subtrees marked and not yet laid out.
    static std::size_t pendingCount() { return Pending().size(); }

  private:
    friend class LayoutTracker;
    friend class RectTransform;
    static std::vector<RectTransform*>& Pending();
    /// Takes the marked subtrees inside `top` (the outermost of nested ones only).
    static void TakePending(const Transform& top, std::vector<RectTransform*>& out);
    /// A rectangle on its way out is no longer waited for.
    static void Forget(RectTransform& rt);
    static bool InsideRunningPass(const Transform& t);

    static inline std::uint64_t dirtyStamp_ = 1;
    static inline std::uint64_t passCount_ = 0;
    static inline std::vector<const Transform*> running_;  // the roots of the passes running now
};

}  // namespace engine::ui
