/*
 * Works out a sprite's pixel rectangle and, from it, the flat quad around its pivot.
 */
#include "engine/render/assets/sprite.h"

namespace engine {

Rect Sprite::PixelRect() const {
    if (rect.width > 0.0f && rect.height > 0.0f) return rect;
    if (!texture) return Rect{0, 0, 0, 0};
    return Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Bounds Sprite::bounds() const {
    const Rect r = PixelRect();
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const Vector3 size(r.width / ppu, r.height / ppu, 0.0f);
    // The centre moves against the pivot: 200 pixels at 100 per unit make size.x 2, and pivot.x =
    // 0 then puts the centre at x = 1.
    const Vector3 centre((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
    return Bounds(centre, size);
}

}  // namespace engine
