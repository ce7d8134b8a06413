#pragma once
// CanvasDrawTree: a canvas's drawing tree as a flat list in hierarchy order, kept from frame to frame so
// that a frame costs what changed in it.
//
// The list (objects, their graphics, masks, groups) is collected again when the hierarchy stamp moves
// (objects made, destroyed, moved, switched; components added or removed; behaviours enabled or
// disabled). Between collections the elements mark their own entries: a rectangle that changed, a graphic
// whose vertices, colour, tint or material changed (RectTransform::MarkDrawChanged). What no element can
// tell is looked at each frame, in one tight pass over compact copies: the Transform's local pose (a
// public field anyone may write), and the few groups' alphas and masks' paddings. Only marked entries and
// the branches below those whose place, alpha or clip changed are worked out again.
//
// Update() answers what that means for the batches: nothing, the batches of some drawn graphics (their
// vertices, tint, alpha or place changed), or everything (a graphic appeared or vanished, or what it batches
// by changed). The pointers in the list are only used while the stamp they were collected at is current.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Material;
class Texture;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

class CanvasDrawTree {
  public:
    /// What a drawn graphic is drawn with this frame.
    struct Drawn {
        Graphic* graphic = nullptr;
        const Matrix4x4* toCanvas = nullptr;  // the graphic's local space to the canvas's
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;  // in the canvas's space, when clipped
        const Material* material = nullptr;
        bool usesMainTexture = true;
        std::shared_ptr<Texture> mainTexture;
        std::shared_ptr<Texture> fontTexture;
    };

    enum class Change { None, Some, All };

    /// Brings the tree up to date with `canvas`. With Change::Some, changedDrawn() lists the entries of
    /// drawn() whose vertices changed (their batch order and keys did not).
    Change Update(const Canvas& canvas);
    /// Forgets everything (the next Update answers All).
    void Reset();
    /// The graphics drawn after Update, in hierarchy order.
    const std::vector<Drawn>& drawn() const { return drawn_; }
    const std::vector<int>& changedDrawn() const { return changedDrawn_; }

    /// Marks the entry `index` of the collection `generation` (what an element's mark lands on).
    void Mark(int index, std::uint64_t generation);
    std::uint64_t generation() const { return generation_; }

  private:
    struct Node {
        Transform* transform = nullptr;
        int parent = -1;
        int end = 0;  // one past the last entry of this object's branch
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        CanvasGroup* group = nullptr;
        bool marked = false;
        // What follows from the branch above.
        Matrix4x4 toCanvas{1.0f};
        float alpha = 1.0f;
        bool hidden = false;  // under a group of zero alpha
        bool clipped = false;
        Rect clip;
        // For a graphic: its entry in drawn_ (-1: not drawn), and what it was last drawn with.
        int drawnIndex = -1;
        bool visible = false;
    };

    void Collect(const Canvas& canvas);
    void CollectObject(const Canvas& canvas, Transform& t, int parent);
    bool NestedChanged() const;
    /// The one look a frame at what no element reports; marks what differs.
    void ScanUnreported();
    /// Works out one entry from its parent; true when what its branch inherits changed.
    bool UpdateNode(int index, float rootAlpha);
    /// A graphic's entry: true when it appeared, vanished or changed what it batches by.
    bool UpdateGraphic(Node& n);
    void RebuildDrawn();

    const Canvas* canvas_ = nullptr;
    std::uint64_t hierarchyStamp_ = 0;
    std::uint64_t generation_ = 0;
    bool all_ = true;  // everything is worked out again at the next Update
    float rootAlpha_ = 1.0f;
    std::vector<Node> nodes_;
    /// The pose of each entry's Transform last seen (apart from the nodes: the frame's one look at every
    /// entry reads only these).
    struct Pose {
        const Transform* transform = nullptr;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    std::vector<Pose> poses_;
    /// The entries with a group or a mask, with its settings last seen.
    struct Setting {
        int node = 0;
        float alpha = 1.0f;
        bool ignoresParents = false;
        Vector4 padding{0.0f};
    };
    std::vector<Setting> settings_;
    std::vector<int> graphics_;  // the entries with a graphic, in order
    std::vector<int> marked_;
    std::vector<int> working_;  // the marks being worked out this frame
    // Nested canvases met while collecting, with whether they sorted on their own then (a change of that
    // changes which objects belong here).
    std::vector<std::pair<const Canvas*, bool>> nested_;
    std::vector<Drawn> drawn_;
    std::vector<int> changedDrawn_;
};

}  // namespace engine::ui
