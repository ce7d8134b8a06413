/*
 * Packs images left to right in rows, starting a new row when one is full. Add copies the pixels
 * into a CPU-side image, describes their place in a sprite and passes the whole image to the
 * shared texture. Packed images are not moved, so earlier sprites keep valid rectangles.
 */
#include "engine/ui/graphics/sprite_atlas.h"

#include <algorithm>

namespace engine::ui {

SpriteAtlas::SpriteAtlas(int size, std::string name)
    : texture_(std::make_shared<Texture2D>(size, size, Color32{255, 255, 255, 0})),
      pixels_(size, size, {255, 255, 255, 0}) {
    texture_->name = std::move(name);
    texture_->wrapMode = TextureWrapMode::Clamp;
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& spriteName, const engine::Image& image,
                                         Vector4 border) {
    const int pad = 2;  // keeps bilinear samples from bleeding into neighbours
    const int size = pixels_.width;
    if (x_ + image.width + pad > size) {
        x_ = pad;
        y_ += rowHeight_ + pad;
        rowHeight_ = 0;
    }
    // Tested after the row change, since that decides y_. Nothing has been copied yet when this
    // returns null.
    if (image.Empty() || image.width + 2 * pad > size || y_ + image.height + pad > size) return nullptr;
    // Copy with a one-pixel apron repeating the edge, for the same reason.
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            // Clamping maps the apron to the nearest edge pixel: x = -1 reads column 0.
            const int sx = std::clamp(x, 0, image.width - 1), sy = std::clamp(y, 0, image.height - 1);
            pixels_.SetPixel(x_ + x, y_ + y, image.GetPixel(sx, sy));
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = spriteName;
    sprite->texture = texture_;
    sprite->rect = Rect{static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(image.width),
                        static_cast<float>(image.height)};
    sprite->border = border;
    x_ += image.width + pad;
    rowHeight_ = std::max(rowHeight_, image.height);
    texture_->SetImage(pixels_);
    return sprite;
}

}  // namespace engine::ui
