#pragma once
// CanvasDrawTree: a canvas's drawing tree as a flat list in hierarchy order, kept from frame to frame so
// that the canvas rebuilds its batches only when something drawn changed.
//
// The list (objects, their graphics, masks, groups) is collected again when the hierarchy stamp moves
// (objects made, destroyed, moved, switched; components added or removed; behaviours enabled or
// disabled). Each frame Update() then looks at every entry: its Transform's pose, a group's alpha, a
// mask's rectangle, and for each graphic whether it lies inside its clip, its vertex list, tint, material
// and textures. It answers whether any of that differs from the last frame. The pointers in the list are
// only used while the stamp they were collected at is current.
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

    /// Brings the tree up to date with `canvas`; true when what it draws may differ from the last call.
    bool Update(const Canvas& canvas);
    /// Forgets everything (the next Update answers true).
    void Reset();
    /// The graphics drawn after Update, in hierarchy order.
    const std::vector<Drawn>& drawn() const { return drawn_; }

  private:
    struct Node {
        Transform* transform = nullptr;
        int parent = -1;
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
        CanvasGroup* group = nullptr;
        // The pose last seen, and what follows from it.
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        Matrix4x4 toCanvas{1.0f};
        bool fresh = true;  // just collected: everything is worked out
        bool moved = true;  // this frame: toCanvas changed
        float alpha = 1.0f;
        bool hidden = false;  // under a group of zero alpha
        bool clipped = false;
        Rect clip;
        // For a graphic: what it was last drawn with.
        bool visible = false;
        float drawnAlpha = 1.0f;
        bool drawnClipped = false;
        Rect drawnClip;
        std::uint64_t verticesVersion = 0;
        Color tint;
        const Material* material = nullptr;
        const Texture* mainTexture = nullptr;
        const Texture* fontTexture = nullptr;
    };

    void Collect(const Canvas& canvas);
    void CollectObject(const Canvas& canvas, Transform& t, int parent);
    bool NestedChanged() const;
    bool UpdateNode(Node& n, float rootAlpha);
    bool UpdateGraphic(Node& n);

    const Canvas* canvas_ = nullptr;
    std::uint64_t hierarchyStamp_ = 0;
    std::vector<Node> nodes_;
    // Nested canvases met while collecting, with whether they sorted on their own then (a change of that
    // changes which objects belong here).
    std::vector<std::pair<const Canvas*, bool>> nested_;
    std::vector<Drawn> drawn_;
};

}  // namespace engine::ui
