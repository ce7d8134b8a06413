#pragma once
// Sprite: a rectangle of a texture drawn as a quad, sized by pixels per unit around a pivot.
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/assets/texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // pixels in the texture; empty = the whole texture
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100.0f;
    /// Pixels kept unstretched at each edge when drawn sliced: left, bottom, right, top.
    Vector4 border{0.0f};

    /// The rect, or the whole texture when the rect is empty.
    Rect PixelRect() const;
    /// The quad in local units around the pivot (z = 0).
    Bounds bounds() const;
};

}  // namespace engine
