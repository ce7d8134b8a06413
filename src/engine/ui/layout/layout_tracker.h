#pragma once
// LayoutTracker: remembers the layout parts of one UI tree so the layout pass runs only over what changed:
// the whole tree when the hierarchy changed (objects, components, enabled states) or every layout was
// marked (LayoutRebuilder::MarkLayoutForRebuild(), which a layout part's setting calls), else only the
// subtrees marked by a size or content change inside it. An unchanged frame looks at no part at all.
//
// The part pointers are only used while the hierarchy stamp they were collected at is current: any
// destruction, removal or switch moves the stamp, and the list is collected afresh before use.
#include <cstdint>
#include <vector>

namespace engine::ui {

class ILayoutController;
class ILayoutElement;
class RectTransform;

class LayoutTracker {
  public:
    /// Runs the pass over what is dirty in `root`'s tree; true when any ran.
    bool RebuildIfDirty(RectTransform& root);
    /// Forgets what was collected (the next call runs the pass).
    void Reset() { root_ = nullptr; }

    struct Node {
        std::vector<ILayoutElement*> elements;
        std::vector<ILayoutController*> selfControllers;
        std::vector<ILayoutController*> groups;
    };
    /// The objects below `root` with live layout parts, parents before children.
    static void Collect(RectTransform& root, std::vector<Node>& out);
    /// The pass over nodes collected under `root`.
    static void Run(const RectTransform& root, std::vector<Node>& nodes);

  private:
    const RectTransform* root_ = nullptr;
    std::uint64_t hierarchyStamp_ = 0;
    std::uint64_t dirtyStamp_ = 0;
    std::vector<Node> nodes_;
    std::vector<Node> scratch_;  // a marked subtree's nodes
    std::vector<RectTransform*> marked_;
};

}  // namespace engine::ui
