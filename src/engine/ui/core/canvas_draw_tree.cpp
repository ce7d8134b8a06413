#include "engine/ui/core/canvas_draw_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/canvas_walker.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/rect_mask.h"

namespace engine::ui {

void CanvasDrawTree::Reset() {
    canvas_ = nullptr;
    nodes_.clear();
    nested_.clear();
    drawn_.clear();
}

void CanvasDrawTree::Collect(const Canvas& canvas) {
    canvas_ = &canvas;
    hierarchyStamp_ = HierarchyStamp::Current();
    nodes_.clear();
    nested_.clear();
    CollectObject(canvas, canvas.transform(), -1);
}

void CanvasDrawTree::CollectObject(const Canvas& canvas, Transform& t, int parent) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    const detail::WalkParts parts = detail::PartsOf(go);
    if (parts.canvas && parts.canvas != &canvas && parts.canvas->enabled()) {
        nested_.emplace_back(parts.canvas, parts.canvas->overrideSorting);
        if (parts.canvas->overrideSorting) return;  // it draws on its own
    }
    Node n;
    n.transform = &t;
    n.parent = parent;
    if (parts.graphic && parts.graphic->enabled()) n.graphic = parts.graphic;
    if (parts.mask && parts.mask->enabled() && RectTransform::Find(go)) n.mask = parts.mask;
    if (parts.group && parts.group->enabled()) n.group = parts.group;
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(n);
    for (Transform* child : t.children())
        CollectObject(canvas, *child, index);
}

bool CanvasDrawTree::NestedChanged() const {
    return std::any_of(nested_.begin(), nested_.end(),
                       [](const auto& n) { return n.first->overrideSorting != n.second; });
}

bool CanvasDrawTree::Update(const Canvas& canvas) {
    bool changed = false;
    if (canvas_ != &canvas || hierarchyStamp_ != HierarchyStamp::Current() || NestedChanged()) {
        Collect(canvas);
        changed = true;
    }
    // What lies above a canvas that sorts itself still fades it.
    const Transform* above = canvas.transform().parent();
    const float rootAlpha = above ? CanvasGroup::EffectiveAlpha(above->gameObject()) : 1.0f;
    drawn_.clear();
    for (Node& n : nodes_) {
        if (UpdateNode(n, rootAlpha)) changed = true;
    }
    return changed;
}

bool CanvasDrawTree::UpdateNode(Node& n, float rootAlpha) {
    const Transform& t = *n.transform;
    const Node* p = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
    const bool posed =
        t.localPosition != n.position || t.localRotation != n.rotation || t.localScale != n.scale;
    if (posed) {
        n.position = t.localPosition;
        n.rotation = t.localRotation;
        n.scale = t.localScale;
    }
    n.moved = false;
    if (p && (n.fresh || posed || p->moved)) {
        n.toCanvas = p->toCanvas * t.localMatrix();
        n.moved = true;
    } else if (!p && n.fresh) {
        n.toCanvas = Matrix4x4(1.0f);  // the canvas's own space
        n.moved = true;
    }
    n.fresh = false;

    n.alpha = p ? p->alpha : rootAlpha;
    n.hidden = p && p->hidden;
    if (n.group) {
        n.alpha = n.group->ignoreParentGroups ? n.group->alpha : n.alpha * n.group->alpha;
        if (n.alpha <= 0.0f) n.hidden = true;
    }
    n.clipped = p && p->clipped;
    n.clip = p ? p->clip : Rect{};
    if (n.mask) {
        const Rect c = detail::ClipOf(*RectTransform::Find(t.gameObject()), *n.mask, n.toCanvas);
        n.clip = n.clipped ? detail::Intersect(n.clip, c) : c;
        n.clipped = true;
    }
    return n.graphic && UpdateGraphic(n);
}

bool CanvasDrawTree::UpdateGraphic(Node& n) {
    Graphic& g = *n.graphic;
    bool visible = !n.hidden;
    if (visible) {
        const VertexHelper& vh = g.vertices();
        visible = !vh.vertices().empty() && !vh.indices().empty();
    }
    if (visible && n.clipped) {
        // Skip what the clip hides wholly: most rows of a long scroll list.
        const Rect r = g.verticesRect();
        const Vector3 a(n.toCanvas * Vector4(r.xMin(), r.yMin(), 0, 1));
        const Vector3 b(n.toCanvas * Vector4(r.xMax(), r.yMax(), 0, 1));
        const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        visible = box.Overlaps(n.clip);
    }
    bool changed = visible != n.visible;
    n.visible = visible;
    if (!visible) return changed;

    Drawn d;
    d.graphic = &g;
    d.toCanvas = &n.toCanvas;
    d.alpha = n.alpha;
    d.clipped = n.clipped;
    d.clip = n.clip;
    d.material = &g.materialForRendering();
    d.usesMainTexture = g.usesMainTexture();
    if (d.usesMainTexture) d.mainTexture = g.mainTexture();
    d.fontTexture = g.fontTexture();

    if (n.moved || g.verticesVersion() != n.verticesVersion || g.tint() != n.tint ||
        n.alpha != n.drawnAlpha || n.clipped != n.drawnClipped || (n.clipped && !(n.clip == n.drawnClip)) ||
        d.material != n.material || d.mainTexture.get() != n.mainTexture ||
        d.fontTexture.get() != n.fontTexture) {
        changed = true;
        n.verticesVersion = g.verticesVersion();
        n.tint = g.tint();
        n.drawnAlpha = n.alpha;
        n.drawnClipped = n.clipped;
        n.drawnClip = n.clip;
        n.material = d.material;
        n.mainTexture = d.mainTexture.get();
        n.fontTexture = d.fontTexture.get();
    }
    drawn_.push_back(std::move(d));
    return changed;
}

}  // namespace engine::ui
