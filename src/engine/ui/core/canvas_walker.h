#pragma once
// Walks the drawing tree of a canvas in hierarchy order (what is drawn later lies on top): every active,
// enabled graphic with the combined state of the objects above it. Nested canvases that sort themselves
// are left out (they walk on their own), as are branches under a canvas group of zero alpha when asked.
#include <glm/mat4x4.hpp>

#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/core/ui_parts.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/rect_mask.h"

namespace engine::ui {

struct CanvasWalkState {
    Matrix4x4 toCanvas{1.0f};  // the object's local space to the canvas's
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // in the canvas's space, when clipped
};

namespace detail {

struct WalkParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    CanvasGroup* group = nullptr;
};

inline WalkParts PartsOf(const GameObject& go) {
    const UiParts& all = UiParts::Of(go);
    const auto live = [](auto* c) { return c && !c->IsMarkedForDestroy() ? c : nullptr; };
    return WalkParts{live(all.graphic), live(all.canvas), live(all.mask), live(all.group)};
}

inline Rect ClipOf(const RectTransform& rt, const RectMask& mask, const Matrix4x4& toCanvas) {
    const Rect r = rt.rect();
    const Vector2 mn(r.xMin() - mask.padding.x, r.yMin() - mask.padding.y);
    const Vector2 mx(r.xMax() + mask.padding.z, r.yMax() + mask.padding.w);
    const Vector3 a(toCanvas * Vector4(mn, 0.0f, 1.0f));
    const Vector3 b(toCanvas * Vector4(mx, 0.0f, 1.0f));
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect{x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <typename Visit>
void WalkObject(const Canvas& canvas, GameObject& go, CanvasWalkState state, bool skipInvisible,
                Visit& visit) {
    if (!go.activeInHierarchy()) return;
    const WalkParts parts = PartsOf(go);
    if (parts.canvas && parts.canvas != &canvas && parts.canvas->enabled() && parts.canvas->overrideSorting) {
        return;
    }
    if (parts.group && parts.group->enabled()) {
        state.alpha = parts.group->ignoreParentGroups ? parts.group->alpha : state.alpha * parts.group->alpha;
        state.blocksRaycasts = parts.group->ignoreParentGroups
                                   ? parts.group->blocksRaycasts
                                   : state.blocksRaycasts && parts.group->blocksRaycasts;
        if (skipInvisible && state.alpha <= 0.0f) return;
    }
    if (parts.mask && parts.mask->enabled()) {
        if (const auto* rt = RectTransform::Find(go)) {
            const Rect c = ClipOf(*rt, *parts.mask, state.toCanvas);
            state.clip = state.clipped ? Intersect(state.clip, c) : c;
            state.clipped = true;
        }
    }
    if (parts.graphic && parts.graphic->enabled()) visit(*parts.graphic, state);
    for (Transform* child : go.transform().children()) {
        CanvasWalkState cs = state;
        cs.toCanvas = state.toCanvas * child->localMatrix();
        WalkObject(canvas, child->gameObject(), cs, skipInvisible, visit);
    }
}

}  // namespace detail

/// Calls visit(Graphic&, const CanvasWalkState&) for each graphic of the canvas's drawing tree.
template <typename Visit>
void WalkCanvas(const Canvas& canvas, bool skipInvisible, Visit&& visit) {
    GameObject& root = canvas.gameObject();
    CanvasWalkState state;
    // What lies above a canvas that sorts itself still fades it.
    if (canvas.transform().parent()) {
        state.alpha = CanvasGroup::EffectiveAlpha(canvas.transform().parent()->gameObject());
        state.blocksRaycasts = CanvasGroup::BlocksRaycasts(canvas.transform().parent()->gameObject());
    }
    detail::WalkObject(canvas, root, state, skipInvisible, visit);
}

}  // namespace engine::ui
