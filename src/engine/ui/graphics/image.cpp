/*
 * Draws a sprite into the element's rectangle as one quad, a nine-part frame, repeated tiles or a
 * partly filled shape. Setters store a value and mark the vertices dirty; the next rebuild calls
 * OnPopulateMesh, which picks the active sprite and passes it to the method for the current type.
 * The size getters read the same sprite and the same PixelsPerUnit scale, so layout and drawing
 * agree on how large a sprite pixel is.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Image);

namespace {
/// The sprite's rectangle in its texture as uvs: min and max.
void UvOf(const Sprite& s, Vector2& uvMin, Vector2& uvMax) {
    // A 32 by 32 sprite at (64, 0) in a 128 by 64 texture gives (0.5, 0) to (0.75, 0.5). Without a
    // texture the sprite's own size is the divisor.
    const Rect r = s.PixelRect();
    const float tw = s.texture ? static_cast<float>(s.texture->width()) : r.width;
    const float th = s.texture ? static_cast<float>(s.texture->height()) : r.height;
    uvMin = {r.x / tw, r.y / th};
    uvMax = {(r.x + r.width) / tw, (r.y + r.height) / th};
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}
void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (s == override_) return;
    override_ = std::move(s);
    SetVerticesDirty();
}
// The override wins over the sprite, and plain white stands in when neither is set, so an image
// without a sprite draws as a coloured rectangle.
std::shared_ptr<Sprite> Image::activeSprite() const {
    if (override_) return override_;
    if (sprite_) return sprite_;
    return UiSprites::White();
}
void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool v) {
    fillCenter_ = v;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillOrigin(FillOrigin o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetFillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and costs no
    // rebuild.
    v = Mathf::Clamp01(v);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float v) {
    // The lower bound keeps PixelsPerUnit() above zero, as sizes are divided by it.
    ppuMultiplier_ = std::max(0.01f, v);
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto s = activeSprite();
    return s ? s->texture : nullptr;
}

// Sprite pixels per UI unit, with 100 as the neutral value. A sprite at 200 with a multiplier of 1
// gives 2, so 64 pixels of it take up 32 units.
float Image::PixelsPerUnit() const {
    const auto s = activeSprite();
    const float spritePpu = s && s->pixelsPerUnit > 0.0f ? s->pixelsPerUnit : 100.0f;
    return spritePpu / 100.0f * ppuMultiplier_;
}

// Only the two types that count borders have a minimum: the left and right border together, below
// which Sliced would have to shrink them.
float Image::minWidth() const {
    const auto s = activeSprite();
    if (!s || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    return (s->border.x + s->border.z) / PixelsPerUnit();
}
float Image::minHeight() const {
    const auto s = activeSprite();
    if (!s || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0.0f;
    return (s->border.y + s->border.w) / PixelsPerUnit();
}
float Image::preferredWidth() const {
    const auto s = sprite_ || override_ ? activeSprite() : nullptr;
    return s ? s->PixelRect().width / PixelsPerUnit() : 0.0f;
}
float Image::preferredHeight() const {
    const auto s = sprite_ || override_ ? activeSprite() : nullptr;
    return s ? s->PixelRect().height / PixelsPerUnit() : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const auto s = activeSprite();
    if (!s) return;
    const Rect r = rectTransform().rect();
    switch (type_) {
        case Type::Simple:
            Simple(vh, *s, r);
            return;
        case Type::Sliced:
            Sliced(vh, *s, r);
            return;
        case Type::Tiled:
            Tiled(vh, *s, r);
            return;
        case Type::Filled:
            Filled(vh, *s, r);
            return;
    }
}

void Image::Simple(VertexHelper& vh, const Sprite& s, Rect r) const {
    if (preserveAspect_) {
        const Rect sr = s.PixelRect();
        if (sr.width > 0 && sr.height > 0) {
            const float aspect = sr.width / sr.height;
            // The sprite is fitted inside and centred. A square sprite in a 200 by 100 rectangle
            // has 2 > 1, so the width becomes 100 and x moves by 50; in a rectangle narrower than
            // the sprite's shape the height shrinks instead.
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }
    Vector2 uv0, uv1;
    UvOf(s, uv0, uv1);
    vh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, uv0, uv1, color());
}

void Image::Sliced(VertexHelper& vh, const Sprite& s, Rect r) const {
    Vector2 uv0, uv1;
    UvOf(s, uv0, uv1);
    const Rect pr = s.PixelRect();
    const float tw = s.texture ? static_cast<float>(s.texture->width()) : pr.width;
    const float th = s.texture ? static_cast<float>(s.texture->height()) : pr.height;
    Vector4 b = s.border / PixelsPerUnit();
    // Borders wider than the rectangle shrink together, as a button narrower than its corners would.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    // The uvs use the unshrunk borders, so a shrunken corner still shows its whole picture, only
    // smaller.
    const float us[4] = {uv0.x, uv0.x + s.border.x / tw, uv1.x - s.border.z / tw, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + s.border.y / th, uv1.y - s.border.w / th, uv1.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips cells without area, such as those of a missing border or a squeezed-out
            // middle.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            vh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                       color());
        }
    }
}

void Image::Tiled(VertexHelper& vh, const Sprite& s, Rect r) const {
    Vector2 uv0, uv1;
    UvOf(s, uv0, uv1);
    const Rect pr = s.PixelRect();
    const float tileW = pr.width / PixelsPerUnit(), tileH = pr.height / PixelsPerUnit();
    if (tileW <= 0.0f || tileH <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    // A bound on the quads, so a tiny sprite over a huge rectangle cannot run away.
    constexpr int MAX_TILES = 16384;
    // Rounded up so that the last column and row reach the edge: a width of 250 with tiles of 100
    // gives 3 columns.
    const int nx = static_cast<int>(std::ceil(r.width / tileW)),
              ny = static_cast<int>(std::ceil(r.height / tileH));
    // Multiplied as long long, since two large int counts could overflow. 200 by 100 tiles make
    // 20000, over the bound, so a single quad is drawn instead.
    if (static_cast<long long>(nx) * ny > MAX_TILES) {
        Simple(vh, s, r);
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float x0 = r.xMin() + static_cast<float>(i) * tileW,
                        y0 = r.yMin() + static_cast<float>(j) * tileH;
            // Tiles start at the lower left corner and the last ones are cut at the far edge, with
            // their uvs cut by the same share. In the 250 wide case the third tile is 50 wide and
            // shows half the sprite.
            const float x1 = std::min(x0 + tileW, r.xMax()), y1 = std::min(y0 + tileH, r.yMax());
            const Vector2 uvMax(uv0.x + (uv1.x - uv0.x) * (x1 - x0) / tileW,
                                uv0.y + (uv1.y - uv0.y) * (y1 - y0) / tileH);
            vh.AddRect({x0, y0}, {x1, y1}, uv0, uvMax, color());
        }
    }
}

void Image::Filled(VertexHelper& vh, const Sprite& s, Rect r) const {
    if (fillAmount_ <= 0.0f) return;
    Vector2 uv0, uv1;
    UvOf(s, uv0, uv1);
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 mn(r.xMin(), r.yMin()), mx(r.xMax(), r.yMax()), t0 = uv0, t1 = uv1;
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // Rectangle and uvs are cut by the same share, so the sprite is uncovered rather than
        // squeezed. With 0.25 of a width of 200, 50 units remain: at the right end for origin 1,
        // otherwise at the left.
        const float cut = (mx[axis] - mn[axis]) * fillAmount_;
        const float cutUv = (t1[axis] - t0[axis]) * fillAmount_;
        if (fillOrigin_ == 1) {
            mn[axis] = mx[axis] - cut;
            t0[axis] = t1[axis] - cutUv;
        } else {
            mx[axis] = mn[axis] + cut;
            t1[axis] = t0[axis] + cutUv;
        }
        vh.AddRect(mn, mx, t0, t1, color());
        return;
    }
    // Radial: a fan from the centre, its rim on the rectangle's edge, swept from the origin side.
    const Vector2 centre = r.center();
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = startAngles[std::clamp(fillOrigin_, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counterclockwise, so a clockwise fill sweeps in the negative direction.
    const float sweep = fillAmount_ * 2.0f * Mathf::PI * (fillClockwise_ ? -1.0f : 1.0f);
    // The steps follow the amount: a quarter takes 16 and a full turn 64, so one step spans at
    // most about 5.6 degrees. At least one is kept for tiny amounts.
    const int segments = std::max(1, static_cast<int>(std::ceil(fillAmount_ * 64.0f)));
    auto rim = [&](float a) {
        const Vector2 d(std::cos(a), std::sin(a));
        // Stretches the direction until its larger component is 1: 45 degrees lands on the corner
        // (1, 1), 0 degrees on (1, 0). A component near zero gets a huge factor instead of a
        // division by zero, and min then takes the other axis.
        const float k = std::min(std::abs(d.x) > 1e-6f ? 1.0f / std::abs(d.x) : 1e9f,
                                 std::abs(d.y) > 1e-6f ? 1.0f / std::abs(d.y) : 1e9f);
        return d * k;  // on the unit square's edge
    };
    auto vertexAt = [&](Vector2 unit) {
        const Vector2 p = centre + unit * half;
        // Maps -1..1 to 0..1, so the centre samples the middle of the sprite and the corner (1, 1)
        // samples uv1.
        const Vector2 t = (unit + Vector2(1.0f)) * 0.5f;
        return UIVertex{Vector3(p, 0.0f), color(), uv0 + (uv1 - uv0) * t, Vector2(0.0f)};
    };
    // The list may already hold vertices, so the fan's indices count from here.
    const int c = vh.currentVertCount();
    vh.AddVert(vertexAt(Vector2(0.0f)));
    // One more rim vertex than segments, because both ends of the sweep need one, even when a full
    // turn brings them together.
    for (int i = 0; i <= segments; ++i)
        vh.AddVert(vertexAt(rim(start + sweep * static_cast<float>(i) / static_cast<float>(segments))));
    // Each triangle joins the centre c to two neighbouring rim vertices; the last one uses c + 1 +
    // segments, the final vertex added.
    for (int i = 0; i < segments; ++i)
        vh.AddTriangle(c, c + 1 + i, c + 2 + i);
}

}  // namespace engine::ui
