/*
 * Keeps a canvas's objects as a flat, parent-first list and works out the matrix, alpha and clip
 * each graphic is drawn with. Update collects the list anew if the hierarchy stamp moved, then
 * works out either every entry or only those marked by elements or by ScanUnreported, along with
 * branches that inherit a change. UpdateNode reads its parent's results, so the parent must be
 * done first. UpdateGraphic either patches a drawn entry or has all_ raised, which ends in
 * RebuildDrawn.
 */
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

// A null canvas_ makes the next Update collect again. generation_ keeps its value, and marks from
// elements still holding old slots fail the range check against the emptied nodes_.
void CanvasDrawTree::Reset() {
    canvas_ = nullptr;
    nodes_.clear();
    marked_.clear();
    nested_.clear();
    drawn_.clear();
    all_ = true;
}

void CanvasDrawTree::Mark(int index, std::uint64_t generation) {
    // Slots handed out by an earlier collection carry an older generation, and their index may now
    // name another object, so such marks are dropped.
    if (generation != generation_ || index < 0 || index >= static_cast<int>(nodes_.size())) return;
    Node& n = nodes_[static_cast<std::size_t>(index)];
    if (n.marked) return;
    n.marked = true;
    marked_.push_back(index);
}

void CanvasDrawTree::Collect(const Canvas& canvas) {
    canvas_ = &canvas;
    hierarchyStamp_ = HierarchyStamp::Current();
    ++generation_;
    nodes_.clear();
    poses_.clear();
    settings_.clear();
    graphics_.clear();
    marked_.clear();
    nested_.clear();
    // The canvas's own object becomes entry 0 with no parent, which UpdateNode and ScanUnreported
    // rely on.
    CollectObject(canvas, canvas.transform(), -1);
    all_ = true;
}

void CanvasDrawTree::CollectObject(const Canvas& canvas, Transform& t, int parent) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    const detail::WalkParts parts = detail::PartsOf(go);
    if (parts.canvas && parts.canvas != &canvas && parts.canvas->enabled()) {
        // Recorded for nested canvases drawn here as well as those left out, so that NestedChanged
        // notices the flag turning either way.
        nested_.emplace_back(parts.canvas, parts.canvas->overrideSorting);
        if (parts.canvas->overrideSorting) return;  // it draws on its own
    }
    Node n;
    n.transform = &t;
    n.parent = parent;
    if (parts.graphic && parts.graphic->enabled()) n.graphic = parts.graphic;
    RectTransform* rt = RectTransform::Find(go);
    if (parts.mask && parts.mask->enabled() && rt) n.mask = parts.mask;
    if (parts.group && parts.group->enabled()) n.group = parts.group;
    // Taken before the push, so it is the place this entry will get. Children append behind it,
    // which makes a branch one unbroken range of indices.
    const int index = static_cast<int>(nodes_.size());
    if (rt) rt->SetDrawSlot(this, index, generation_);
    if (n.graphic) graphics_.push_back(index);
    if (n.group || n.mask) settings_.push_back({index});
    nodes_.push_back(n);
    poses_.push_back({&t});
    for (Transform* child : t.children())
        CollectObject(canvas, *child, index);
    // Looked up again by index because the children's pushes may have moved the vector's storage.
    // An object at 3 with two leaf children at 4 and 5 gets end 6.
    nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

bool CanvasDrawTree::NestedChanged() const {
    return std::any_of(nested_.begin(), nested_.end(),
                       [](const auto& n) { return n.first->overrideSorting != n.second; });
}

void CanvasDrawTree::ScanUnreported() {
    const auto mark = [this](int i) {
        Node& n = nodes_[static_cast<std::size_t>(i)];
        if (n.marked) return;
        n.marked = true;
        marked_.push_back(i);
    };
    // The canvas's own object is the canvas's space: its pose moves no entry.
    for (std::size_t i = 1; i < poses_.size(); ++i) {
        const Pose& p = poses_[i];
        const Transform& t = *p.transform;
        if (t.localPosition != p.position || t.localRotation != p.rotation || t.localScale != p.scale)
            mark(static_cast<int>(i));
    }
    for (const Setting& s : settings_) {
        const Node& n = nodes_[static_cast<std::size_t>(s.node)];
        if ((n.group && (n.group->alpha != s.alpha || n.group->ignoreParentGroups != s.ignoresParents)) ||
            (n.mask && n.mask->padding != s.padding))
            mark(s.node);
    }
}

bool CanvasDrawTree::UpdateNode(int index, float rootAlpha) {
    Node& n = nodes_[static_cast<std::size_t>(index)];
    // Cleared before the work, so a mark made while the graphic produces its vertices is queued
    // anew.
    n.marked = false;
    const Transform& t = *n.transform;
    Pose& pose = poses_[static_cast<std::size_t>(index)];
    pose.position = t.localPosition;
    pose.rotation = t.localRotation;
    pose.scale = t.localScale;
    Setting* setting = nullptr;
    if (n.group || n.mask) {
        // settings_ was filled in rising node order, which the binary search needs; a node with a
        // group or a mask has its entry there.
        setting = &*std::lower_bound(settings_.begin(), settings_.end(), index,
                                     [](const Setting& s, int i) { return s.node < i; });
    }
    const Node* p = n.parent >= 0 ? &nodes_[static_cast<std::size_t>(n.parent)] : nullptr;
    const Matrix4x4 toCanvas = p ? p->toCanvas * t.localMatrix() : Matrix4x4(1.0f);
    float alpha = p ? p->alpha : rootAlpha;
    bool hidden = p && p->hidden;
    if (n.group) {
        setting->alpha = n.group->alpha;
        setting->ignoresParents = n.group->ignoreParentGroups;
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
        // parents. hidden is not lifted further down, so even such a group stays hidden inside a
        // zero-alpha branch.
        alpha = setting->ignoresParents ? setting->alpha : alpha * setting->alpha;
        if (alpha <= 0.0f) hidden = true;
    }
    bool clipped = p && p->clipped;
    Rect clip = p ? p->clip : Rect{};
    if (n.mask) {
        setting->padding = n.mask->padding;
        const Rect c = detail::ClipOf(*RectTransform::Find(t.gameObject()), *n.mask, toCanvas);
        clip = clipped ? detail::Intersect(clip, c) : c;
        clipped = true;
    }
    const bool inherited = toCanvas != n.toCanvas || alpha != n.alpha || hidden != n.hidden ||
                           clipped != n.clipped || (clipped && !(clip == n.clip));
    n.toCanvas = toCanvas;
    n.alpha = alpha;
    n.hidden = hidden;
    n.clipped = clipped;
    n.clip = clip;
    // Comes after the fields are stored, since UpdateGraphic reads them from the node.
    if (n.graphic && UpdateGraphic(n)) all_ = true;
    return inherited;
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
    if (visible != n.visible) {
        n.visible = visible;
        return true;
    }
    // With all_ set, drawn_ may still describe an earlier collection, so drawnIndex must not be
    // used; RebuildDrawn refills both.
    if (!visible || all_) return false;
    // Drawn before and still: the same batch unless what it batches by changed.
    Drawn& d = drawn_[static_cast<std::size_t>(n.drawnIndex)];
    // Null when unused, as RebuildDrawn leaves it, so the two compare equal.
    const std::shared_ptr<Texture> main = g.usesMainTexture() ? g.mainTexture() : nullptr;
    if (d.material != &g.materialForRendering() || d.usesMainTexture != g.usesMainTexture() ||
        d.mainTexture != main || d.fontTexture != g.fontTexture() || d.clipped != n.clipped ||
        (n.clipped && !(d.clip == n.clip)))
        return true;
    // Its vertices, tint, alpha or place may have changed: its batch is made again.
    d.alpha = n.alpha;
    // The matrix needs no copy: the drawn entry points at the node's own.
    changedDrawn_.push_back(n.drawnIndex);
    return false;
}

void CanvasDrawTree::RebuildDrawn() {
    drawn_.clear();
    for (const int i : graphics_) {
        Node& n = nodes_[static_cast<std::size_t>(i)];
        n.drawnIndex = -1;
        if (!n.visible) continue;
        Graphic& g = *n.graphic;
        n.drawnIndex = static_cast<int>(drawn_.size());
        Drawn d;
        d.graphic = &g;
        // Points into nodes_, which keeps its storage until the next Collect; that sets all_, so
        // this list is then rebuilt too.
        d.toCanvas = &n.toCanvas;
        d.alpha = n.alpha;
        d.clipped = n.clipped;
        d.clip = n.clip;
        d.material = &g.materialForRendering();
        d.usesMainTexture = g.usesMainTexture();
        if (d.usesMainTexture) d.mainTexture = g.mainTexture();
        d.fontTexture = g.fontTexture();
        drawn_.push_back(std::move(d));
    }
}

CanvasDrawTree::Change CanvasDrawTree::Update(const Canvas& canvas) {
    // The stamp is compared before NestedChanged, which follows pointers that hold only while the
    // stamp stands.
    if (canvas_ != &canvas || hierarchyStamp_ != HierarchyStamp::Current() || NestedChanged())
        Collect(canvas);
    changedDrawn_.clear();
    // What lies above a canvas that sorts itself still fades it.
    const Transform* above = canvas.transform().parent();
    const float rootAlpha = above ? CanvasGroup::EffectiveAlpha(above->gameObject()) : 1.0f;
    if (rootAlpha != rootAlpha_) {
        rootAlpha_ = rootAlpha;
        all_ = true;
    }
    // Marks made while entries are worked out (a graphic making its vertices) wait for the next frame.
    std::vector<int>& work = working_;
    work.clear();
    if (all_) {
        work.swap(marked_);
        for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
            UpdateNode(i, rootAlpha);
        all_ = false;
        RebuildDrawn();
        return Change::All;
    }
    ScanUnreported();
    if (marked_.empty()) return Change::None;
    work.swap(marked_);
    // Parents before children: an entry whose branch inherits something new takes its branch along.
    std::sort(work.begin(), work.end());
    int covered = 0;
    for (const int i : work) {
        // With marks 2, 4 and 9 and an inherited change at 2 whose branch ends at 6, entry 4 is
        // already done and 9 still gets its own turn.
        if (i < covered) continue;
        if (UpdateNode(i, rootAlpha)) {
            const int end = nodes_[static_cast<std::size_t>(i)].end;
            for (int j = i + 1; j < end; ++j)
                UpdateNode(j, rootAlpha);
            covered = end;
        }
    }
    if (all_) {
        all_ = false;
        RebuildDrawn();
        return Change::All;
    }
    // A mark on an entry without a visible graphic can end here with nothing to redraw.
    return changedDrawn_.empty() ? Change::None : Change::Some;
}

}  // namespace engine::ui
