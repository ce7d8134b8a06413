#pragma once
// RectTransform: the rectangle of a UI element, placed relative to its parent's rectangle.
//
// The anchors (anchorMin, anchorMax: fractions of the parent's rectangle) give a reference area in the
// parent; sizeDelta is how much bigger the element is than that area, and anchoredPosition moves the pivot
// from the pivot's reference point inside it. The element's own rectangle is in its local space with the
// pivot at the origin. The scene object's Transform keeps the pose: every change here (and to a parent's
// rectangle) writes the pivot's place into transform().localPosition (x, y; z is left alone), so world
// corners, rotation and scale come from the Transform as for any scene object. Children are walked in
// hierarchy order.
#include <array>
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/ui/core/ui_parts.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class CanvasDrawTree;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
  public:
    RectTransform() = default;
    /// Copies the rectangle; the copy finds its own parent and parts.
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    /// The lower-left corner relative to the lower-left anchor, and the upper-right relative to the
    /// upper-right anchor.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Anchors stretched over the whole parent with zero offsets.
    void StretchToParent();

    /// The element's rectangle in its local space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    /// Sets the size along one axis, keeping the anchors (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    /// The parent's RectTransform, or nullptr at the top of a UI tree.
    RectTransform* parentRect() const;
    /// The RectTransform of a child, in hierarchy order (nullptr when the child has none).
    RectTransform* GetChild(int index) const;
    int childCount() const;

    /// Writes this element's pivot place into its Transform (not at the top of a UI tree, whose owner places
    /// it) and does the same for every descendant.
    void SyncTree();
    /// Counts changes of this element's rectangle or its place in its parent (for caches of what is drawn).
    std::uint64_t version() const { return version_; }
    /// Tells the canvas that draws this element that its rectangle or its graphic changed.
    void MarkDrawChanged();
    /// Where the drawing tree of a canvas keeps this element, from its collection `generation` on.
    void SetDrawSlot(CanvasDrawTree* tree, int index, std::uint64_t generation);

    /// The RectTransform of a scene object, added when missing.
    static RectTransform& Of(GameObject& go);
    /// The RectTransform of a scene object, or nullptr (a quick look: UI walks ask for it constantly).
    static RectTransform* Find(const GameObject& go);
    /// The UI parts of this object, found again only after its components change.
    const UiParts& parts() const;

  private:
    friend class LayoutRebuilder;
    void Changed();
    void SyncSelf();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.0f};
    Vector2 sizeDelta_{100.0f};
    std::uint64_t version_ = 1;
    bool layoutPending_ = false;  // waits, as a marked subtree, for its canvas's layout pass
    // The drawing tree entry, good while the hierarchy stamp it was set at is current (any destruction,
    // the tree's canvas's included, moves the stamp).
    CanvasDrawTree* drawTree_ = nullptr;
    int drawIndex_ = -1;
    std::uint64_t drawGeneration_ = 0;
    std::uint64_t drawStamp_ = 0;
    // Walks ask for the parent rectangle and the object's parts many times a frame.
    mutable const Transform* parentTransform_ = nullptr;
    mutable std::uint64_t parentStamp_ = 0;
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::unique_ptr<UiParts> parts_;
};

/// Conversions between screen pixels and UI rectangles. `camera` is the camera that shows the canvas, or
/// nullptr for a screen-space overlay (whose world units are screen pixels).
namespace RectTransformUtility {
/// The screen point in the rectangle's local plane; false when the ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* camera,
                                        Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* camera,
                                        Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
}  // namespace RectTransformUtility

}  // namespace engine::ui
