#include "engine/ui/layout/layout_tracker.h"

#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/core/ui_parts.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

namespace {

// Fills the entries from `used` on, reusing those already there (and the room of their lists), so that a
// tree collected again as it was allocates nothing.
void CollectObject(GameObject& go, std::vector<LayoutTracker::Node>& out, std::size_t& used) {
    if (!go.activeInHierarchy()) return;
    const UiParts& parts = UiParts::Of(go);
    if (!parts.elements.empty() || !parts.selfControllers.empty() || !parts.groups.empty()) {
        if (used == out.size()) out.emplace_back();
        LayoutTracker::Node& n = out[used];
        n.elements.clear();
        n.selfControllers.clear();
        n.groups.clear();
        for (const auto& e : parts.elements)
            if (e.live()) n.elements.push_back(e.part);
        for (const auto& s : parts.selfControllers)
            if (s.live()) n.selfControllers.push_back(s.part);
        for (const auto& g : parts.groups)
            if (g.live()) n.groups.push_back(g.part);
        if (!n.elements.empty() || !n.selfControllers.empty() || !n.groups.empty()) ++used;
    }
    for (Transform* child : go.transform().children())
        CollectObject(child->gameObject(), out, used);
}

}  // namespace

void LayoutTracker::Collect(RectTransform& root, std::vector<Node>& out) {
    std::size_t used = 0;
    CollectObject(root.gameObject(), out, used);
    out.resize(used);
}

void LayoutTracker::Run(const RectTransform& root, std::vector<Node>& nodes) {
    ++LayoutRebuilder::passCount_;
    LayoutRebuilder::running_.push_back(&root.transform());
    // Widths first: heights (of wrapped text) may depend on them.
    for (const bool horizontal : {true, false}) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            for (ILayoutElement* e : it->elements)
                horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
        }
        for (Node& n : nodes) {
            for (const auto* list : {&n.selfControllers, &n.groups}) {
                for (ILayoutController* c : *list)
                    horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
            }
        }
    }
    LayoutRebuilder::running_.pop_back();
}

bool LayoutTracker::RebuildIfDirty(RectTransform& root) {
    const bool collect = root_ != &root || HierarchyStamp::Current() != hierarchyStamp_;
    if (collect) {
        root_ = &root;
        Collect(root, nodes_);
        hierarchyStamp_ = HierarchyStamp::Current();
    }
    // The marked subtrees of this tree: all of them when the whole tree runs.
    LayoutRebuilder::TakePending(root.transform(), marked_);
    if (collect || LayoutRebuilder::dirtyStamp() != dirtyStamp_) {
        Run(root, nodes_);
        // What the pass itself changed is part of the result, not a reason for another pass.
        dirtyStamp_ = LayoutRebuilder::dirtyStamp();
        return true;
    }
    if (marked_.empty()) return false;
    for (RectTransform* sub : marked_) {
        Collect(*sub, scratch_);
        Run(*sub, scratch_);
    }
    return true;
}

}  // namespace engine::ui
