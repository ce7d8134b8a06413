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

void CollectObject(GameObject& go, std::vector<LayoutTracker::Node>& out) {
    if (!go.activeInHierarchy()) return;
    const UiParts& parts = UiParts::Of(go);
    if (!parts.elements.empty() || !parts.selfControllers.empty() || !parts.groups.empty()) {
        LayoutTracker::Node n;
        for (const auto& e : parts.elements)
            if (e.live()) n.elements.push_back(e.part);
        for (const auto& s : parts.selfControllers)
            if (s.live()) n.selfControllers.push_back(s.part);
        for (const auto& g : parts.groups)
            if (g.live()) n.groups.push_back(g.part);
        if (!n.elements.empty() || !n.selfControllers.empty() || !n.groups.empty())
            out.push_back(std::move(n));
    }
    for (Transform* child : go.transform().children())
        CollectObject(child->gameObject(), out);
}

/// The parts of `nodes` that report a digest: parts whose settings all go through setters report none.
void DigestParts(const std::vector<LayoutTracker::Node>& nodes, std::vector<LayoutTracker::Digested>& out) {
    out.clear();
    for (const auto& n : nodes) {
        for (const ILayoutElement* e : n.elements)
            if (const auto d = e->layoutSettingsDigest()) out.push_back({e, nullptr, d});
        for (const auto* list : {&n.selfControllers, &n.groups}) {
            for (const ILayoutController* c : *list)
                if (const auto d = c->layoutSettingsDigest()) out.push_back({nullptr, c, d});
        }
    }
}

}  // namespace

void LayoutTracker::Collect(RectTransform& root, std::vector<Node>& out) {
    out.clear();
    CollectObject(root.gameObject(), out);
}

void LayoutTracker::Run(std::vector<Node>& nodes) {
    ++LayoutRebuilder::passCount_;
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
}

bool LayoutTracker::SettingsChanged() {
    bool changed = false;
    for (Digested& p : digested_) {
        const std::uint64_t d =
            p.element ? p.element->layoutSettingsDigest() : p.controller->layoutSettingsDigest();
        if (d != p.digest) {
            p.digest = d;
            changed = true;
        }
    }
    return changed;
}

bool LayoutTracker::RebuildIfDirty(RectTransform& root) {
    bool dirty = LayoutRebuilder::dirtyStamp() != dirtyStamp_;
    if (root_ != &root || HierarchyStamp::Current() != hierarchyStamp_) {
        root_ = &root;
        Collect(root, nodes_);
        DigestParts(nodes_, digested_);
        dirty = true;
    } else if (SettingsChanged()) {
        dirty = true;
    }
    hierarchyStamp_ = HierarchyStamp::Current();
    if (!dirty) return false;
    Run(nodes_);
    // What the pass itself changed is part of the result, not a reason for another pass.
    dirtyStamp_ = LayoutRebuilder::dirtyStamp();
    return true;
}

}  // namespace engine::ui
