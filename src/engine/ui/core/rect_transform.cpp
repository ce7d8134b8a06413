/*
 * Computes an element's rectangle from its anchors, pivot, position and size relative to the
 * parent's rectangle, and writes the result into the Transform's local position. Setters that can
 * alter the rectangle go through Changed, which marks layout and places the whole branch again;
 * moving alone needs only SyncSelf. Sizes are worked out on demand up the parent chain, while the
 * parent's RectTransform and the object's UI parts are cached against component versions. The
 * utilities at the end convert screen points to the rectangle's plane.
 */
#include "engine/ui/core/rect_transform.h"

#include <typeinfo>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas_draw_tree.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(RectTransform);

// Carries over only the layout values. The cached parts, parent and draw slot describe the other
// element's object, so the copy starts without them.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_) {}

RectTransform::~RectTransform() {
    LayoutRebuilder::Forget(*this);
}

const UiParts& RectTransform::parts() const {
    if (!parts_) parts_ = std::make_unique<UiParts>();
    // Searched again once the object's component version differs from the one the cache was filled
    // at; a version of 0 counts as not filled.
    if (parts_->version != gameObject().componentsVersion() || parts_->version == 0)
        UiParts::Find(gameObject(), *parts_);
    return *parts_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    // Only this element moves: its children sit relative to its rectangle, which kept its size, and
    // layout reads sizes alone.
    SyncSelf();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the minimum corner and leaves the maximum one in place. With pivot 0.5 and a shift of
    // 10, the size shrinks by 10 and the position moves by 5, so the far edge changes by 5 - 5 =
    // 0.
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (Vector2(1.0f) - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // The mirror case: with pivot 0.5 and a shift of 10, the size grows by 10 and the position
    // moves by 5, so the minimum edge stays.
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
    Changed();
}

void RectTransform::StretchToParent() {
    anchorMin_ = Vector2(0.0f);
    anchorMax_ = Vector2(1.0f);
    sizeDelta_ = Vector2(0.0f);
    anchoredPosition_ = Vector2(0.0f);
    Changed();
}

namespace {
Vector2 ParentSize(const RectTransform& rt) {
    const RectTransform* p = rt.parentRect();
    return p ? p->size() : Vector2(0.0f);
}
}  // namespace

Vector2 RectTransform::size() const {
    // A parent 800 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 800 * 0.5 + 20 =
    // 420. Without a parent rectangle the size delta is the size.
    return ParentSize(*this) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // The pivot is the origin of local space: a 200 x 100 element with pivot 0.5 starts at (-100,
    // -50).
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    // Solves size() for the size delta: 300 wanted under an 800 wide parent with anchors 0 and 1
    // gives -500.
    sd[i] = value - ParentSize(*this)[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Both anchors go to the chosen edge, so the size delta is the size itself. With inset 10,
    // size 100 and pivot 0.5 the pivot lies at 60 from the left edge, or at -60 from the right
    // one.
    const float position = end ? -inset - value * (1.0f - pivot_[axis]) : inset + value * pivot_[axis];
    // Layout groups place every child every frame: an unchanged place touches nothing.
    if (anchorMin_[axis] == anchor && anchorMax_[axis] == anchor && sizeDelta_[axis] == value &&
        anchoredPosition_[axis] == position)
        return;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = value;
    anchoredPosition_[axis] = position;
    Changed();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4x4 m = transform().localToWorldMatrix();
    for (Vector3& v : c)
        v = Vector3(m * Vector4(v, 1.0f));
    return c;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return nullptr;
    const std::uint64_t stamp = p->gameObject().componentsVersion();
    // The cache holds for one parent and one version of its components, so reparenting or a
    // component change there causes a new search. The result may be null, and that is cached too.
    if (p != parentTransform_ || stamp != parentStamp_) {
        parentTransform_ = p;
        parentStamp_ = stamp;
        parentRect_ = Find(p->gameObject());
    }
    return parentRect_;
}

int RectTransform::childCount() const {
    return transform().childCount();
}

RectTransform* RectTransform::GetChild(int index) const {
    const Transform* c = transform().GetChild(index);
    return c ? Find(c->gameObject()) : nullptr;
}

void RectTransform::SetDrawSlot(CanvasDrawTree* tree, int index, std::uint64_t generation) {
    drawTree_ = tree;
    drawIndex_ = index;
    drawGeneration_ = generation;
    drawStamp_ = HierarchyStamp::Current();
}

void RectTransform::MarkDrawChanged() {
    // Once the stamp has moved the mark is dropped and the tree pointer left alone; the tree
    // collects everything again at its next Update anyway.
    if (drawTree_ && drawStamp_ == HierarchyStamp::Current()) drawTree_->Mark(drawIndex_, drawGeneration_);
}

void RectTransform::SyncSelf() {
    ++version_;
    MarkDrawChanged();
    // At the top of a UI tree the canvas (or whoever owns the object) places the Transform itself.
    const RectTransform* p = parentRect();
    if (!p) return;
    const Rect pr = p->rect();
    // The pivot's share of the way between the anchors, as a fraction of the parent. For a parent
    // rectangle from -400, 800 wide, anchors at 0 and position 30, the place is 30 - 400 + 0 =
    // -370. The local z is left as it is.
    const Vector2 anchorRef = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    const Vector2 place = anchoredPosition_ + Vector2(pr.x, pr.y) + Vector2(pr.width, pr.height) * anchorRef;
    Vector3& lp = transform().localPosition;
    if (lp.x != place.x || lp.y != place.y) {
        lp.x = place.x;
        lp.y = place.y;
    }
}

void RectTransform::SyncTree() {
    SyncSelf();
    for (Transform* child : transform().children()) {
        // The descent stops at a child without a RectTransform: parentRect looks only at the
        // direct parent, so elements below it do not depend on this rectangle.
        if (auto* rt = Find(child->gameObject())) rt->SyncTree();
    }
}

void RectTransform::Changed() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
    // Children are placed from this element's rect(), so a new size or pivot here moves them as
    // well.
    SyncTree();
}

RectTransform* RectTransform::Find(const GameObject& go) {
    // The type is final, so its exact type names it; this skips the cast machinery of GetComponent.
    for (const auto& c : go.components()) {
        if (typeid(*c) == typeid(RectTransform) && !c->IsMarkedForDestroy())
            return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform& RectTransform::Of(GameObject& go) {
    if (auto* rt = Find(go)) return *rt;
    auto& rt = go.AddComponent<RectTransform>();
    // Children that already had a RectTransform gain a parent rectangle only now, so the whole
    // branch is placed.
    rt.SyncTree();
    return rt;
}

namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    // Without a camera, world units are taken as screen pixels, as on an overlay canvas.
    if (!camera) return Vector2(world);
    return Vector2(camera->WorldToScreenPoint(world));
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* camera,
                                        Vector3& world) {
    const Transform& t = rt.transform();
    // The plane runs through the pivot. Without a camera the ray starts far back on z and runs
    // straight along +Z through the pixel. On a miss `world` is left unwritten.
    const Plane plane(t.rotation() * vec3::back, t.position());
    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screen, 0.0f))
                           : Ray(Vector3(screen, -1.0e4f), vec3::forward);
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* camera,
                                        Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rt, screen, camera, world)) return false;
    // Relative to the pivot, the same space rect() is given in, which lets
    // RectangleContainsScreenPoint compare them directly.
    local = Vector2(rt.transform().InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, camera, local)) return false;
    const Rect r = rt.rect();
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // lies in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace RectTransformUtility

}  // namespace engine::ui
