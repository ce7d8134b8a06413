#include "engine/ui/layout/layout_rebuilder.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/core/ui_parts.h"
#include "engine/ui/layout/layout_tracker.h"

namespace engine::ui {

namespace {
bool LaysOutChildren(const GameObject& go) {
    const UiParts& parts = UiParts::Of(go);
    return std::any_of(parts.groups.begin(), parts.groups.end(), [](const auto& g) { return g.live(); });
}
}  // namespace

std::vector<RectTransform*>& LayoutRebuilder::Pending() {
    static std::vector<RectTransform*> pending;
    return pending;
}

bool LayoutRebuilder::InsideRunningPass(const Transform& t) {
    return std::any_of(running_.begin(), running_.end(),
                       [&t](const Transform* r) { return t.IsChildOf(*r); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rt) {
    const Transform& self = rt.transform();
    if (!running_.empty() && InsideRunningPass(self)) return;
    // Switching an object on moves the hierarchy stamp, which lays its canvas out whole: what changes
    // while it is off needs no mark.
    if (!rt.gameObject().activeInHierarchy()) return;
    // Up through parents that place their children: their inputs read this element's sizes.
    RectTransform* root = &rt;
    bool underCanvas = rt.parts().canvas != nullptr;
    bool climbing = true;
    for (const Transform* p = self.parent(); p; p = p->parent()) {
        const GameObject& go = p->gameObject();
        if (climbing && LaysOutChildren(go)) {
            if (RectTransform* prt = RectTransform::Find(go)) root = prt;
        } else {
            climbing = false;
        }
        if (UiParts::Of(go).canvas) {
            underCanvas = true;
            if (!climbing) break;
        }
    }
    // Nothing lays out a tree without a canvas each frame; placing it under one moves the hierarchy stamp,
    // which lays out that canvas whole.
    if (!underCanvas || root->layoutPending_) return;
    root->layoutPending_ = true;
    Pending().push_back(root);
}

void LayoutRebuilder::TakePending(const Transform& top, std::vector<RectTransform*>& out) {
    out.clear();
    auto& pending = Pending();
    if (pending.empty()) return;
    std::erase_if(pending, [&](RectTransform* rt) {
        if (!rt->transform().IsChildOf(top)) return false;
        rt->layoutPending_ = false;
        out.push_back(rt);
        return true;
    });
    // A subtree inside another marked one is laid out with it. The list of the outermost is kept from call
    // to call (it trades buffers with `out`), so that a frame's layout pass allocates nothing.
    static std::vector<RectTransform*> outermost;
    outermost.clear();
    for (RectTransform* rt : out) {
        const bool inside = std::any_of(out.begin(), out.end(), [rt](const RectTransform* other) {
            return other != rt && rt->transform().IsChildOf(other->transform());
        });
        if (!inside) outermost.push_back(rt);
    }
    out.swap(outermost);
}

void LayoutRebuilder::Forget(RectTransform& rt) {
    if (!rt.layoutPending_) return;
    rt.layoutPending_ = false;
    std::erase(Pending(), &rt);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // A list of its own: a layout part may force a pass of its own subtree from inside another pass.
    std::vector<LayoutTracker::Node> nodes;
    LayoutTracker::Collect(root, nodes);
    LayoutTracker::Run(root, nodes);
}

}  // namespace engine::ui
