/*
 * Builds quads of four vertices in one corner order that positions, colours, texture coordinates
 * and triangle indices all share. ScrollingImage moves its texture by shifting the coordinates
 * each frame and rebuilding the quad; its gradient variant changes only the corner colours,
 * through the CornerColour override.
 */
#include "ui/effects/gradient_image.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/vertex_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(GradientImage);
SY_REGISTER_COMPONENT(ScrollingImage);
SY_REGISTER_COMPONENT(ScrollingGradientImage);

using engine::Color;

// LeftToRight gives the start colour to corners 0 and 1, the left side, and the end colour to 2
// and 3; TopToBottom gives the start colour to 1 and 2, the upper side.
GradientCorners GradientCorners::For(GradientDirection d, Color s, Color e) {
    switch (d) {
        case GradientDirection::LeftToRight:
            return {{s, s, e, e}};
        case GradientDirection::RightToLeft:
            return {{e, e, s, s}};
        case GradientDirection::TopToBottom:
            return {{e, s, s, e}};
        case GradientDirection::BottomToTop:
            return {{s, e, e, s}};
    }
    return {{Color::White(), Color::White(), Color::White(), Color::White()}};
}

void GradientImage::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = rectTransform().rect();
    const GradientCorners g = GradientCorners::For(gradientDirection, startColor, endColor);
    const engine::Vector3 p[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    for (int i = 0; i < 4; ++i)
        vh.AddVert(p[i], g.c[i], engine::Vector2(0.0f));
    // The two triangles share the diagonal from corner 0 to corner 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void ScrollingImage::Update() {
    Graphic::Update();
    const float dt = engine::Time::deltaTime();
    // For a texture that repeats, only the fraction matters: 0.9 plus a step of 0.3 becomes 0.2,
    // and the total stays small however long the image scrolls.
    for (int axis = 0; axis < 2; ++axis) {
        // The remainder keeps the dividend's sign: a negative speed runs through -1..0.
        totalScroll_[axis] = std::fmod(totalScroll_[axis] + scrollSpeedPerSecond[axis] * dt, 1.0f);
    }
    uvOffset_ = scrollOffset + totalScroll_;
    // The offset is baked into the vertices, so it shows only after a rebuild.
    SetVerticesDirty();
}

Color ScrollingImage::CornerColour(int) const {
    return color();
}

Color ScrollingGradientImage::CornerColour(int corner) const {
    return GradientCorners::For(gradientDirection, startColor, endColor).c[corner];
}

void ScrollingImage::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect r = rectTransform().rect();
    float c = 1.0f;
    const float rectRatio = r.height != 0.0f ? r.width / r.height : 1.0f;
    // With both flags set but no usable texture, the second branch still applies the rect's ratio.
    if ((aspectRatioMode & TextureRatio) != 0 && texture && texture->height() > 0) {
        c = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        if ((aspectRatioMode & RectRatio) != 0) c *= rectRatio;
    } else if ((aspectRatioMode & RectRatio) != 0) {
        c = rectRatio;
    }
    const engine::Vector2 o = uvOffset_;
    const engine::Vector2 n = repeats;
    const engine::Vector3 p[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    // `c` stretches only u: a 300 by 100 rect with RectRatio alone gives c = 3, so with repeats of
    // 1 the coordinates span three tiles across and one up.
    const engine::Vector2 uv[4] = {
        {o.x, o.y}, {o.x, o.y + n.y}, {o.x + c * n.x, o.y + n.y}, {o.x + c * n.x, o.y}};
    for (int i = 0; i < 4; ++i)
        vh.AddVert(p[i], CornerColour(i), uv[i]);
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace sy
