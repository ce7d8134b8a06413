#pragma once
// RawImage: a whole texture (a render texture a camera drew into, a downloaded picture) in a rectangle,
// showing the part of it that `uvRect` names.
#include <memory>

#include "engine/ui/graphics/graphic.h"

namespace engine::ui {

class RawImage final : public Graphic {
  public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
