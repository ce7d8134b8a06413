#pragma once
// LayoutTracker: remembers the layout parts of one UI tree and what they last ran on, so the layout pass
// runs only when something changed: the hierarchy (objects, components, enabled states), a size or
// content (LayoutRebuilder::MarkLayoutForRebuild), or the plain fields of a layout part (its digest).
// An unchanged frame costs one look at each part's digest instead of a walk of the whole tree.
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
    /// Runs the pass over `root` if it is dirty; true when it ran.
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
    /// The pass over collected nodes.
    static void Run(std::vector<Node>& nodes);

    /// A part that reports a digest of its plain fields, with the digest it last had.
    struct Digested {
        const ILayoutElement* element = nullptr;
        const ILayoutController* controller = nullptr;
        std::uint64_t digest = 0;
    };

  private:
    bool SettingsChanged();

    const RectTransform* root_ = nullptr;
    std::uint64_t hierarchyStamp_ = 0;
    std::uint64_t dirtyStamp_ = 0;
    std::vector<Node> nodes_;
    std::vector<Digested> digested_;
};

}  // namespace engine::ui
