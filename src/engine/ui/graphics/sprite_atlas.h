#pragma once
// SpriteAtlas: packs many small images into one texture, so that UI drawn from them batches into few
// draws. Sprites added later share the texture (it is uploaded again when it changed).
#include <memory>
#include <string>

#include "engine/render/assets/image.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"

namespace engine::ui {

class SpriteAtlas {
  public:
    explicit SpriteAtlas(int size = 512, std::string name = "UI atlas");

    /// Packs `image` and returns its sprite (with `border` for slicing); nullptr when it does not fit.
    std::shared_ptr<Sprite> Add(const std::string& spriteName, const engine::Image& image,
                                Vector4 border = Vector4(0.0f));
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  private:
    std::shared_ptr<Texture2D> texture_;
    engine::Image pixels_;
    int x_ = 1, y_ = 1, rowHeight_ = 0;
};

}  // namespace engine::ui
